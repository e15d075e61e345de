// What the chooser does with its selected patient: the accept of each mode, the new patient, the
// appointment history, the contact update and the deletion.

#include "agenda/agendanuevoturno.h"
#include "agenda/resulbusque.h"
#include "billing/contables.h"
#include "core/ajustes.h"
#include "core/config_consultas.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "icu/utipaciente.h"
#include "patients/abrirficha.h"
#include "patients/elecpaci.h"
#include "patients/eliminacion.h"
#include "patients/modificartel.h"
#include "patients/nuevopaci.h"
#include "platform/db/registros.h"
#include "platform/db/texto_sql.h"
#include "platform/dialogos.h"
#include "shell/sistema_apertura.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace patients {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;
using platform::db::Valor;

const QString kAtencion = QStringLiteral("Atención...");

void mensajeError(const QString& texto) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico, kAtencion);
}

QString consultaPaciente(std::int32_t nrohc) {
    return QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = ") + QString::number(nrohc);
}

// The patient's row read again; a missing one has been reported.
bool pacienteexiste(std::int32_t nrohc) {
    const Registros rs(core::conexion, consultaPaciente(nrohc));
    if (rs.cantidad() > 0) return true;
    mensajeError(QStringLiteral("Este paciente no Existe, probablemente a sido eliminado."));
    return false;
}

// A value of `Config`'s last row as a 16-bit number; 0 when it is none.
std::int16_t enteroConfig(Registros& config, const char* columna) {
    if (config.cantidad() == 0) return 0;
    config.moverUltimo();
    const Valor& valor = config[columna];
    if (valor.esNulo() || !valor.esNumero()) return 0;
    const double numero = valor.aDoble();
    if (numero < -32768 || numero > 32767) return 0;
    return static_cast<std::int16_t>(valor.aEntero());
}

QString aMinuto(const QDateTime& momento) {
    return core::dialectosql == 1
               ? QStringLiteral("'") + momento.toString(QStringLiteral("yyyyMMdd HH:mm")) +
                     QStringLiteral("'")
               : QStringLiteral("#") + momento.toString(QStringLiteral("MM/dd/yyyy HH:mm")) +
                     QStringLiteral("#");
}

} // namespace

void elecpaci::aceptar_Click() {
    if (!core::verificarbase()) return;
    switch (modoelecpaci) {
    case 1:
        aceptarver();
        break;
    case 2:
        aceptarturno();
        break;
    case 3:
        aceptarbuscarturno();
        break;
    case 4:
        aceptarpago();
        break;
    case 5:
        aceptarcama();
        break;
    default:
        break;
    }
}

void elecpaci::aceptarver() {
    if (verificarfichaabierta()) return;
    const std::int32_t nrohc = pacienteelegido();
    if (!pacienteexiste(nrohc)) return;
    abrirfichapaciente(nrohc, false);
}

void elecpaci::aceptarturno() {
    const std::int32_t nrohc = pacienteelegido();
    Registros rs(core::conexion, consultaPaciente(nrohc));
    if (rs.cantidad() == 0) {
        mensajeError(QStringLiteral("Este paciente no Existe, probablemente a sido eliminado."));
        return;
    }
    const Valor& inactivo = rs["pacienteinactivo"];
    if (!inactivo.esNulo() && inactivo.aDoble() != 0) {
        QString aviso = QStringLiteral("Este paciente figura como INACTIVO.\n\n");
        const Valor& motivo = rs["motivoinactividad"];
        if (!motivo.esNulo() && !motivo.aTexto().isEmpty())
            aviso += QStringLiteral("MOTIVO: ") + motivo.aTexto().trimmed() + QStringLiteral("\n\n");
        aviso += QStringLiteral("Este es sólo un mensaje de aviso, se continuará con el registro.");
        dialogos::mensaje(aviso, dialogos::Botones::Aceptar, dialogos::Icono::Exclamacion, kAtencion);
    }
    if (ausenciasrefusan(nrohc)) return;
    auto& turno = core::ventana<agenda::agendanuevoturno>();
    turno.nrohc->Tag = celda(0);
    turno.nrohc->setText(celda(1));
    turno.nompaci->setText(celda(2));
    turno.dnipaci->setText(celda(3));
    descargar();
}

bool elecpaci::ausenciasrefusan(std::int32_t nrohc) {
    Registros config(core::conexion, QStringLiteral("SELECT * FROM [Config]"));
    const std::int16_t limite = enteroConfig(config, "controlausencias");
    const std::int16_t dias = enteroConfig(config, "controldias");
    if (limite <= 0 || dias <= 0) return false;
    const QDateTime ahora = reloj();
    const Registros faltas(
        core::conexion, QStringLiteral("SELECT id FROM [Agenda Turnos] WHERE NroHC = ") +
                            QString::number(nrohc) + QStringLiteral(" and llegado = 0 and Fecha >= ") +
                            aMinuto(ahora.addDays(-dias)) + QStringLiteral(" and Fecha < ") + aMinuto(ahora));
    if (faltas.cantidad() == 0 || faltas.cantidad() < limite) return false;
    mensajeError(
        QStringLiteral("Este paciente tiene %1 o más ausencias en los últimos %2 días. No puede asignarle "
                       "más turnos.")
            .arg(limite)
            .arg(dias));
    return true;
}

void elecpaci::aceptarbuscarturno() {
    core::PunteroOcupado ocupado;
    habilitarelector(false);
    auto& historial = core::ventana<agenda::resulbusque>();
    core::centrarventana(historial);
    historial.nompaci->setText(QStringLiteral(" ") + celda(2));
    historial.desde->setText(reloj().date().toString(QStringLiteral("dd/MM/yyyy")));
    historial.listar();
    historial.mostrar();
}

void elecpaci::aceptarpago() {
    auto& pagos = core::ventana<billing::contables>();
    pagos.nrohc->Tag = celda(0);
    pagos.nrohc->setText(celda(1));
    pagos.changenrohc->setText(celda(0));
    pagos.changenrohc_Change();
    pagos.nompaci->setText(celda(2));
    descargar();
}

void elecpaci::aceptarcama() {
    auto& cama = core::ventana<icu::utipaciente>();
    cama.nrohc->Tag = celda(0);
    cama.nrohc->setText(celda(1));
    cama.nompaci->setText(celda(2));
    cama.dnipaci->setText(celda(3));
    descargar();
}

void elecpaci::nuevo_Click() {
    if (!core::verificarbase()) return;
    if (!shell::apertura::permitido(QStringLiteral("accesocrearpaciente"))) return;
    if (modoelecpaci == 1) {
        if (verificarfichaabierta()) return;
        abrirfichapaciente(0, true);
        return;
    }
    if (modoelecpaci != 2 && modoelecpaci != 5) return;
    habilitarelector(false);
    auto& formulario = core::ventana<nuevopaci>();
    formulario.numehistoria->setText(core::proximonumerohc());
    core::centrarventana(formulario);
    formulario.listarcoberpacinuevo();
    core::puntospermitidos = core::permitepuntos() ? 1 : 0;
    formulario.mostrar();
    if (core::numeroConfig("tipoformunewpaci") == 1) formulario.opcionampli->click();
}

void elecpaci::bustur_Click() {
    if (!core::verificarbase()) return;
    core::PunteroOcupado ocupado;
    habilitarelector(false);
    auto& historial = core::ventana<agenda::resulbusque>();
    core::centrarventana(historial);
    historial.hasta->setText(reloj().date().toString(QStringLiteral("dd/MM/yyyy")));
    historial.nompaci->setText(celda(2));
    historial.listar();
    historial.mostrar();
}

void elecpaci::modiftelemail_Click() {
    if (!core::verificarbase()) return;
    auto& contacto = core::ventana<modificartel>();
    core::centrarventana(contacto);
    contacto.nompaci->setText(celda(2));
    contacto.dnipaci->setText(celda(3));
    const Registros rs(core::conexion, consultaPaciente(pacienteelegido()));
    if (rs.cantidad() == 0) {
        contacto.descargar();
        mensajeError(
            QStringLiteral("Este Registro ya No existe, debe haber sido eliminado por otro usuario."));
        return;
    }
    auto recortado = [&rs](const char* columna) {
        const Valor& valor = rs[columna];
        return valor.esNulo() ? QString() : valor.aTexto().trimmed();
    };
    // A user whose patients' phones and e-mail are hidden never receives them here either.
    if (core::ocultatelemail()) {
        contacto.enmascarar();
    } else {
        contacto.telcel->setText(recortado("TelCelular"));
        contacto.email->setText(recortado("Email"));
    }
    habilitarelector(false);
    contacto.mostrar();
}

void elecpaci::eliminar_Click() {
    if (!core::verificarbase()) return;
    if (!shell::apertura::permitido(QStringLiteral("accesoeliminarpaciente"))) return;
    if (verificarfichaabierta()) return;
    const QString nombre = celda(2);
    if (dialogos::mensaje(
            QStringLiteral("¿Seguro que desea eliminar el Paciente ") + nombre.trimmed() +
                QStringLiteral("?. Si lo hace, perderá toda la Historia Clínica del Paciente y los "
                               "registros contables del mismo."),
            dialogos::Botones::SiNo, dialogos::Icono::Critico, QStringLiteral("Confirmación..."),
            2) != dialogos::Respuesta::Si)
        return;
    // One transaction; the files and the photo go only once it has committed, and a failure
    // rolls everything back, leaving rows, files and photo.
    eliminarpacientes(core::conexion, core::carpetadatos, Alcance::Igual, pacienteelegido());
    core::registrarhistorial(QStringLiteral("Elección del Paciente"),
                             QStringLiteral("Se eliminó el paciente '") + nombre + QStringLiteral("'."));
    core::sinErrores([this] { abrir(); });
    listapaci->setFocus();
}

} // namespace patients
