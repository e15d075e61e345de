#include "users/medicos.h"

#include "core/conversiones.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/instalacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "users/medicos_permisos.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

namespace users {

namespace {

using platform::db::Registros;
using platform::db::Valor;
namespace dialogos = platform::dialogos;

constexpr int kPrimeros10 = 1;

bool esVerdadero(const Valor& valor) {
    return !valor.esNulo() && valor.aEntero() == core::valorverdadero;
}

QString textoRecortado(const Valor& valor) {
    return valor.esNulo() ? QString() : valor.aTexto().trimmed();
}

int entero(const Valor& valor) {
    return valor.esNulo() ? 0 : static_cast<int>(valor.aEntero());
}

// Single-precision fees shown in the workstation's notation, without thousands separators so the
// key filter's boxes read them back.
QString numeroSimple(const Valor& valor) {
    QLocale regional;
    regional.setNumberOptions(QLocale::OmitGroupSeparator);
    return regional.toString(static_cast<double>(static_cast<float>(valor.esNulo() ? 0.0 : valor.aDoble())),
                             'g', 7);
}

// The installation's customer number for the web services, 0 when it has none.
std::int32_t numerocliente() {
    const QSettings ajustes(core::rutainstalacion(), QSettings::IniFormat);
    return ajustes.value(QStringLiteral("Web/numerocliente"), 0).toInt();
}

void marcarCasilla(QCheckBox& casilla, const Valor& valor) {
    casilla.setChecked(esVerdadero(valor));
}

} // namespace

void medicos::mostrarPrimeraPestana() {
    tab0->setChecked(true);
    tab_Click();
}

void medicos::mostrarEditor() {
    frame1->hide();
    frame2->show();
    nombre->setFocus();
}

bool medicos::protegidoPorSuperusuario(std::int32_t id) const {
    if (core::essuperusuario() != 2) return false;
    const Registros rs(core::conexion,
                       QStringLiteral("SELECT id FROM [Lista Doctores] WHERE id = ? and superusuario = ?"),
                       {id, core::kMarcaSuperusuario});
    return rs.cantidad() > 0;
}

void medicos::agregar_Click() {
    if (!core::verificarbase()) return;
    users::medicos::modousuario = 1;
    mostrarPrimeraPestana();
    tipom->setChecked(true);
    claveusuario->setEnabled(true);
    claveusuario->clear();
    clavecambiada = true;
    usuarioadminno->setChecked(true);
    for (QLineEdit* caja :
         {consultorio, nombre, especialidad, matricula, dnimedico, domi, locali, tel, orden})
        caja->clear();
    descri->clear();

    const int filtro = listasucursal->indice();
    for (int n = 1; n <= 10; ++n)
        sucursal[n]->setChecked(false);
    if (filtro >= 0 && filtro <= 10) sucursal[std::max(filtro, 1)]->setChecked(true);

    idespecialidad->asignarIndice(0);
    medicoconvenio->setChecked(false);
    for (QLineEdit* caja : {detalleonline, fijohonor, porcenhonor})
        caja->clear();
    tipoespecialidadactiva->asignarIndice(0);
    ventanainiciop->setChecked(true);
    usarcie10->setChecked(true);
    bloquearmisconsultas->setChecked(false);
    verotrasconsultas->setChecked(true);
    for (QCheckBox* casilla : {verfichareducida, ocultartelemail, solopredefinido, verestadisticareducida})
        casilla->setChecked(false);

    lisdocsecre();
    for (const permisos::Permiso& p : permisos::todos())
        permiso(QString::fromUtf8(p.nombre)).setChecked(p.alAgregar);
    aplicaraturnos0->setChecked(true);
    aplicaracaja0->setChecked(true);

    modulowebcheck->setChecked(false);
    turnosweb->setChecked(false);
    claveusuarioweb->clear();
    verturnoslibresonline->asignarIndice(kPrimeros10);
    lisdocexcepto();
    mostrarEditor();
    limpiarFirma();
}

void medicos::modificar_Click() {
    if (!core::verificarbase()) return;
    users::medicos::modousuario = 2;
    claveusuario->setEnabled(true);
    const std::int32_t id = idSeleccionado();
    if (protegidoPorSuperusuario(id)) claveusuario->setEnabled(false);

    const Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = ?"), {id});
    if (rs.cantidad() == 0) {
        dialogos::mensaje(
            QStringLiteral("Este Usuario ya No existe, debe haber sido eliminado por el Administrador del "
                           "sistema. Actualice la lista de usuarios cerrando y abriendo nuevamente la "
                           "ventana Configuración."),
            dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Atención..."));
        return;
    }
    mostrarPrimeraPestana();
    cargarDatos(rs);
    cargarPermisos(rs);
    cargarWeb(rs);
    lisdocexcepto();
    marcarExcepciones(id);
    mostrarEditor();
    cargarFirma();
}

void medicos::cargarDatos(const Registros& rs) {
    switch (entero(rs["tipo"])) {
    case 0:
        tipom->setChecked(true);
        break;
    case 1:
        tipos->setChecked(true);
        break;
    case 2:
        tipoa->setChecked(true);
        break;
    default:
        break; // the options stay as the previous user left them
    }
    claveusuario->clear();
    clavecambiada = false;
    (esVerdadero(rs["administrador"]) ? usuarioadminsi : usuarioadminno)->setChecked(true);
    consultorio->setText(textoRecortado(rs["consultorio"]));
    nombre->setText(textoRecortado(rs["NomDoc"]));
    especialidad->setText(textoRecortado(rs["Especialidad"]));
    matricula->setText(textoRecortado(rs["Matricula"]));
    dnimedico->setText(textoRecortado(rs["dnimedico"]));
    domi->setText(textoRecortado(rs["Domi"]));
    locali->setText(textoRecortado(rs["Locali"]));
    tel->setText(textoRecortado(rs["Tel"]));
    orden->setText(textoRecortado(rs["Prioridad"]));
    descri->setPlainText(rs["Descripcion"].esNulo() ? QString() : rs["Descripcion"].aTexto());
    tipoespecialidadactiva->asignarIndice(entero(rs["tipoespecialidadactiva"]));
    (entero(rs["ventanainicio"]) == 0 ? ventanainiciop : ventanainicioa)->setChecked(true);
    marcarCasilla(*usarcie10, rs["cie10"]);
    marcarCasilla(*bloquearmisconsultas, rs["bloquearmisconsultas"]);
    marcarCasilla(*verotrasconsultas, rs["verotrasconsultas"]);
    marcarCasilla(*verfichareducida, rs["verfichareducida"]);
    marcarCasilla(*ocultartelemail, rs["ocultartelemail"]);
    marcarCasilla(*solopredefinido, rs["solopredefinido"]);
    marcarCasilla(*verestadisticareducida, rs["verestadisticareducida"]);

    lisdocsecre();
    if (tipos->isChecked()) {
        const int medico = entero(rs["medisecre"]);
        for (int i = 0; i < lisdocto->cantidad(); ++i) {
            if (lisdocto->datoItem(i) == medico) {
                lisdocto->asignarIndice(i);
                break;
            }
        }
    }
    for (int n = 1; n <= 10; ++n)
        sucursal[n]->setChecked(entero(rs[QStringLiteral("sucursal%1").arg(n)]) == 1);
    idespecialidad->asignarIndice(entero(rs["idespecialidad"]));
    medicoconvenio->setChecked(entero(rs["medicoconvenio"]) == 1);
    detalleonline->setText(textoRecortado(rs["detalleonline"]));
    fijohonor->setText(numeroSimple(rs["fijohonor"]));
    porcenhonor->setText(numeroSimple(rs["porcenhonor"]));
}

// Each right in loading order; a dependent right is read only when its parent is true, otherwise
// it stays as the parent's rule left it.
void medicos::cargarPermisos(const Registros& rs) {
    for (const permisos::Permiso& p : permisos::todos()) {
        if (p.padre && !esVerdadero(rs[p.padre])) continue;
        marcarCasilla(permiso(QString::fromUtf8(p.nombre)), rs[p.nombre]);
    }
    if (esVerdadero(rs["accesoagendas"]))
        (entero(rs["aplicaraturnos"]) == 0 ? aplicaraturnos0 : aplicaraturnos1)->setChecked(true);
    if (esVerdadero(rs["accesocaja"])) {
        aplicaracaja0->setChecked(true);
        const int alcance = entero(rs["aplicaracaja"]);
        if (alcance == 1) aplicaracaja1->setChecked(true);
        if (alcance == 2) aplicaracaja2->setChecked(true);
    }
}

void medicos::cargarWeb(const Registros& rs) {
    marcarCasilla(*modulowebcheck, rs["moduloweb"]);
    marcarCasilla(*turnosweb, rs["turnosweb"]);
    verturnoslibresonline->asignarIndice(kPrimeros10);
    const Valor libres = rs["verturnoslibresonline"];
    if (!libres.esNulo() && libres.esNumero()) {
        const int posicion = static_cast<int>(libres.aEntero());
        if (posicion >= 0 && posicion < verturnoslibresonline->cantidad())
            verturnoslibresonline->asignarIndice(posicion);
    }
    claveusuarioweb->clear();
    const std::int32_t cliente = numerocliente();
    if (cliente > 0)
        claveusuarioweb->setText(core::codificarcliente(cliente) +
                                 QStringLiteral("%1").arg(rs["id"].aEntero(), 4, 10, QLatin1Char('0')));
}

void medicos::marcarExcepciones(std::int32_t id) {
    for (int i = 0; i < listadoctoresexcepto->cantidad(); ++i) {
        const Registros rs(
            core::conexion,
            QStringLiteral("SELECT * FROM [ExceptoConsultas] WHERE iddoctor = ? and iddoctorexcepto = ?"),
            {id, listadoctoresexcepto->datoItem(i)});
        if (rs.cantidad() > 0) listadoctoresexcepto->asignarSeleccionado(i, true);
    }
}

void medicos::eliminar_Click() {
    if (!core::verificarbase()) return;
    const std::int32_t id = idSeleccionado();
    if (protegidoPorSuperusuario(id)) {
        dialogos::mensaje(QStringLiteral("No tiene permiso para eliminar a este usuario."),
                          dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Aviso..."));
        return;
    }
    const Registros fila(core::conexion, QStringLiteral("SELECT tipo FROM [Lista Doctores] WHERE id = ?"),
                         {id});
    if (fila.cantidad() > 0 && entero(fila["tipo"]) == 0 &&
        Registros(core::conexion, QStringLiteral("SELECT id FROM [Lista Doctores] WHERE tipo = 0"))
                .cantidad() == 1) {
        dialogos::mensaje(
            QStringLiteral("No se puede proceder con la acción ya que en el sistema debe haber al menos un "
                           "Médico cargado."),
            dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Aviso..."));
        return;
    }
    if (dialogos::mensaje(QStringLiteral("¿Seguro que desea eliminar a este Usuario del sistema?"),
                          dialogos::Botones::SiNo, dialogos::Icono::Critico,
                          QStringLiteral("Confirmación..."), 2) != dialogos::Respuesta::Si)
        return;

    // The row and its exception pairs go together or not at all.
    core::conexion.iniciarTransaccion();
    try {
        core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Doctores] WHERE id = ?"), {id});
        core::conexion.ejecutar(
            QStringLiteral("DELETE FROM [ExceptoConsultas] WHERE iddoctor = ? or iddoctorexcepto = ?"),
            {id, id});
        core::conexion.confirmarTransaccion();
    } catch (...) {
        core::conexion.deshacerTransaccion();
        throw;
    }

    const QString nombreBorrado = lista->texto(lista->fila(), 1);
    QFile::remove(rutaFirma(id));
    core::registrarhistorial(QStringLiteral("Configuración del Sistema"),
                             QStringLiteral("Se eliminó el Usuario ") + nombreBorrado);
    ignorarFallos([this] { listar(); });
    lista->setFocus();
}

} // namespace users
