#include "consultations/consultaexagene.h"
#include "consultations/consultagine.h"
#include "consultations/consultapaci.h"
#include "consultations/formularios_consulta.h"
#include "consultations/registros_consulta.h"
#include "core/archivos_estacion.h"
#include "core/config_consultas.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "patients/pacientes.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace consultations {

namespace {

using platform::db::Registros;
using platform::db::Valor;

bool evaluada(Marca marca, int sexo) {
    switch (marca) {
    case Marca::Nunca:
        return false;
    case Marca::Siempre:
        return true;
    case Marca::Mujer:
        return sexo == 0;
    case Marca::Hombre:
        return sexo == 1;
    }
    return false;
}

void pintar(QLabel& marca, const QColor& color) {
    QPalette paleta = marca.palette();
    paleta.setColor(QPalette::Window, color);
    marca.setPalette(paleta);
    marca.show();
}

// A stored date, or none for a value that is not one.
QDate fechaSiEs(const Valor& valor) {
    if (valor.esNulo() || valor.esNumero()) return {};
    try {
        return valor.aFecha().date();
    } catch (const platform::Error&) {
        return {};
    }
}

// The last menstrual period of the patient's last unfinished pregnancy, put into the review's box.
void presetFum(consultagine& gine) {
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Pacientes Embarazos] WHERE NroPaci = ") +
                                     QString::number(pacienteabierto()) +
                                     QStringLiteral(" and FinEmba = 0 ORDER By NroEmba"));
    if (rs.fin()) return;
    rs.moverUltimo();
    if (const QDate fum = fechaSiEs(rs.valor("FUM")); fum.isValid())
        gine.fum->setText(fum.toString(QStringLiteral("dd/MM/yyyy")));
}

// What the general physical exam shows of the consultation: the anthropometric control while it is
// edited, as last chosen on this workstation, and the height unit.
void prepararExamenFisico(consultaexagene& examen) {
    if (core::consultaeditable != 0) {
        examen.nuevopercentilo->show();
        core::leersetup();
        if (core::registrosetup.nuevocontrolantropo.trimmed() == QStringLiteral("1"))
            examen.nuevopercentilo->setChecked(true);
    }
    if (core::leerunidadtalla() == 1) examen.unidadtallaetiqueta->setText(QStringLiteral("Talla (cm.):"));
}

} // namespace

void consultapaci::marcarresultadosanormales() {
    const int sexo = core::ventana<patients::pacientes>().sexo->indice();
    for (const FilaFormulario& fila : kFormularios) {
        const auto indice = static_cast<std::size_t>(fila.indice);
        QLabel& marca = *(fila.examen ? examenesalerta.at(indice) : sistemasalerta.at(indice));
        marca.hide();
        if (!evaluada(fila.marca, sexo)) continue;
        Registros rs(core::conexion,
                     QStringLiteral("SELECT examennormal FROM [%1] WHERE nropaci = %2 and idconsulta = %3 "
                                    "ORDER BY id")
                         .arg(QString::fromUtf8(fila.tabla))
                         .arg(pacienteabierto())
                         .arg(core::consultaactual));
        if (rs.fin()) continue;
        rs.moverUltimo();
        const Valor& respuesta = rs.valorEn(0);
        const long long valor = respuesta.esNulo() ? 0 : respuesta.aEntero();
        if (valor == 1) pintar(marca, QColor(0, 255, 0));
        if (valor == 2) pintar(marca, QColor(255, 0, 0));
    }
}

void consultapaci::sistemas_Click(int Index) {
    for (const FilaFormulario& fila : kFormularios)
        if (!fila.examen && fila.indice == Index) abrirformulario(fila);
}

void consultapaci::examenes_Click(int Index) {
    for (const FilaFormulario& fila : kFormularios)
        if (fila.examen && fila.indice == Index) abrirformulario(fila);
}

void consultapaci::abrirformulario(const FilaFormulario& fila) {
    if (!core::verificarbase()) return;
    if (!core::ventana<patients::pacientes>().verificarpaciente()) return;
    core::origenconsultaespecial = 1;
    try {
        FormularioRevision& formulario = fila.ventana();
        if (fila.tipo == 4 && core::consultaeditable == -1) presetFum(core::ventana<consultagine>());
        formulario.cargar();
        core::centrarventana(formulario);
        const auto indice = static_cast<std::size_t>(fila.indice);
        formulario.setWindowTitle((fila.examen ? QStringLiteral("Examen del Paciente - ")
                                               : QStringLiteral("Revisión por Aparatos y Sistemas - ")) +
                                  (fila.examen ? examenes.at(indice) : sistemas.at(indice))->text());
        if (fila.tipo == 100) prepararExamenFisico(core::ventana<consultaexagene>());
        if (core::consultaeditable == 0 && core::hcbloqueada == 0) {
            formulario.guardar->hide();
            if (formulario.plantilla) formulario.plantilla->hide();
        }
        formulario.framefecdoc->hide();
        core::mostrarDeshabilitando(*this, formulario);
    } catch (...) {
        if (auto* abierta = core::ventanas().buscar(QString::fromUtf8(fila.nombre))) abierta->descargar();
        setEnabled(true);
        throw;
    }
}

void consultapaci::infoalertas_Click() {
    platform::dialogos::mensaje(
        QStringLiteral("ALERTAS: Se marcará en rojo sobre la parte superior del botón correspondiente al "
                       "sistema o examen cuyo valor en 'Estado Normal' sea 'No'."),
        platform::dialogos::Botones::Aceptar, platform::dialogos::Icono::Informacion,
        QStringLiteral("Ayuda"));
}

} // namespace consultations
