#include "patients/pacientes.h"

#include "catalogs/comun.h"
#include "core/archivos_estacion.h"
#include "core/errores_ui.h"
#include "core/fechas.h"
#include "core/fechaselec.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "patients/elecpaci.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/dialogos.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace patients {

namespace {

namespace dialogos = platform::dialogos;

void mostrarSolo(QFrame* elegido, std::initializer_list<QFrame*> grupo) {
    for (QFrame* f : grupo)
        if (f != elegido) f->hide();
    if (elegido) elegido->show();
}

bool esDigito(int tecla) {
    return tecla >= '0' && tecla <= '9';
}

// Parents' ages count calendar years, whether the birthday has come yet or not.
void edadPorAnios(const QLineEdit& caja, QLabel& rotulo, const QDate& hoy) {
    const QDate fecha = core::textoafecha(caja.text());
    rotulo.setText(fecha.isValid() ? QString::number(hoy.year() - fecha.year()) + QStringLiteral(" años")
                                   : QString());
}

} // namespace

void pacientes::Form_Load() {
    core::pacienteguardado = 0;
}

void pacientes::Form_Unload() {
    if (!core::verificarbase() || core::pacienteguardado != 1) return;
    if (auto* elegir = core::cargada<elecpaci>(); elegir && elegir->isVisible()) {
        elegir->abrir();
        elegir->listapaci->setFocus();
    }
}

void pacientes::Form_KeyPress(int& tecla) {
    if (tecla != 27) return;
    tecla = 0;
    if (webcampic->isVisible()) {
        webcamcancelar_Click();
        return;
    }
    descargar();
}

void pacientes::nuevo_Click() {
    if (!core::verificarbase()) return;
    if (!catalogs::permitido({"accesocrearpaciente"})) return;
    core::pacientenuevo = -1;
    nuevopaciente();
    idturnohc->setText(QStringLiteral("0"));
    apellido->setFocus();
}

void pacientes::fichapaci_Click() {
    mostrarSolo(frapaci, {frapaci, frademo, frafami, fracontac});
    apellido->setFocus();
}

void pacientes::fichademo_Click() {
    mostrarSolo(frademo, {frapaci, frademo, frafami, fracontac});
    ciudad->setFocus();
}

void pacientes::fichafami_Click() {
    mostrarSolo(frafami, {frapaci, frademo, frafami, fracontac});
    nompadre->setFocus();
}

void pacientes::fichacontac_Click() {
    mostrarSolo(fracontac, {frapaci, frademo, frafami, fracontac});
    ape1contacto->setFocus();
}

void pacientes::opcigeneral_Click() {
    mostrarSolo(frageneral, {frageneral, frapediatria, fraginecologia, fraoftalmologia, fraodontologia});
}

void pacientes::opcipediatria_Click() {
    mostrarSolo(frapediatria, {frageneral, frapediatria, fraginecologia, fraoftalmologia, fraodontologia});
}

void pacientes::opciginecologia_Click() {
    mostrarSolo(fraginecologia, {frageneral, frapediatria, fraginecologia, fraoftalmologia, fraodontologia});
}

void pacientes::opcioftalmologia_Click() {
    mostrarSolo(fraoftalmologia, {frageneral, frapediatria, fraginecologia, fraoftalmologia, fraodontologia});
}

void pacientes::opciodontologia_Click() {
    mostrarSolo(fraodontologia, {frageneral, frapediatria, fraginecologia, fraoftalmologia, fraodontologia});
}

void pacientes::secciones_Click() {
    const int indice = secciones->indice();
    if (indice >= 0 && indice <= 3) {
        const std::array<QFrame*, 4> frames{frameprincipal, framerevision, frameexamen, framepredefinido};
        mostrarSolo(frames.at(static_cast<std::size_t>(indice)),
                    {frameprincipal, framerevision, frameexamen, framepredefinido});
        // The section change stands even when the workstation file cannot be written.
        try {
            core::escribirsetup(
                [indice](core::RegistroSetup& r) { r.seccionpaciente = QString::number(indice); });
        } catch (const std::exception& e) {
            core::mostrarError(core::comoError(e));
        }
    }
    aplicarSexoBotones();
}

void pacientes::aplicarSexoBotones() {
    const bool mujer = sexo->indice() == 0;
    sistemas.at(4)->setVisible(mujer);
    sistemas.at(8)->setText(mujer ? QStringLiteral("Urinario") : QStringLiteral("Genitourinario"));
    examenes.at(9)->setVisible(!mujer);
    examenes.at(11)->setVisible(mujer);
}

void pacientes::sexo_Click() {
    aplicarSexoBotones();
    if (sexo->indice() == 0) {
        opciginecologia->setEnabled(fraespecialidades->isEnabled());
    } else {
        opciginecologia->setEnabled(false);
        if (opciginecologia->isChecked()) opcigeneral->setChecked(true);
    }
}

void pacientes::modifultcon_Click() {
    auto& picker = core::ventana<core::fechaselec>();
    picker.ubicarJuntoA(*modifultcon);
    picker.Tag = QString::fromUtf8(nombreVentana);
    picker.destino = ultcon;
    picker.cargar();
}

void pacientes::modiffecnac_Click() {
    auto& picker = core::ventana<core::fechaselec>();
    picker.ubicarJuntoA(*modiffecnac);
    picker.Tag = QString::fromUtf8(nombreVentana);
    picker.destino = fecnac;
    picker.cargar();
}

void pacientes::modiffenacpadre_Click() {
    auto& picker = core::ventana<core::fechaselec>();
    picker.ubicarJuntoA(*modiffenacpadre);
    picker.Tag = QString::fromUtf8(nombreVentana);
    picker.destino = fenacpadre;
    picker.cargar();
}

void pacientes::modiffenacmadre_Click() {
    auto& picker = core::ventana<core::fechaselec>();
    picker.ubicarJuntoA(*modiffenacmadre);
    picker.Tag = QString::fromUtf8(nombreVentana);
    picker.destino = fenacmadre;
    picker.cargar();
}

void pacientes::fecnac_Change() {
    const QDate fecha = core::textoafecha(fecnac->text());
    edad->setText(fecha.isValid() ? core::calcularedad(fecha, reloj().date()) : QString());
}

void pacientes::fenacpadre_Change() {
    edadPorAnios(*fenacpadre, *edadpadre, reloj().date());
}

void pacientes::fenacmadre_Change() {
    edadPorAnios(*fenacmadre, *edadmadre, reloj().date());
}

void pacientes::ultcon_KeyPress(int& tecla) {
    if (!esDigito(tecla) && tecla != '/' && tecla != 8) tecla = 0;
}

void pacientes::fecnac_KeyPress(int& tecla) {
    if (!esDigito(tecla) && tecla != '/' && tecla != 8) tecla = 0;
}

void pacientes::cp_KeyPress(int& tecla) {
    if (!esDigito(tecla) && tecla != 8) tecla = 0;
}

void pacientes::dni_KeyPress(int& tecla) {
    if (core::puntospermitidos == 0 && tecla == '.') tecla = 0;
}

void pacientes::avisoPaciente(const QString& texto) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                      QStringLiteral("Aviso..."));
    if (fichapaci->isChecked())
        fichapaci_Click();
    else
        fichapaci->setChecked(true);
}

} // namespace patients
