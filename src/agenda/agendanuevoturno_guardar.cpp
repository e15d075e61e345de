#include "agenda/agendanuevoturno.h"
#include "agenda/agendas.h"
#include "agenda/agendastodas.h"
#include "agenda/libro_profesional.h"
#include "agenda/registro_orden.h"
#include "agenda/turnos_sentencias.h"
#include "core/ajustes.h"
#include "core/derechos.h"
#include "core/globales.h"
#include "core/recordatorios.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "shell/sistema.h"

#include <QDateTime>
#include <vector>

namespace agenda {

using platform::db::Registros;
using platform::db::Valor;
using platform::dialogos::Botones;
using platform::dialogos::Icono;
using platform::dialogos::Respuesta;

namespace {

const QString kAtencion = QStringLiteral("Atención...");
const QString kAviso = QStringLiteral("Aviso...");
const QString kPregunta =
    QStringLiteral(" hs. ¿Desea continuar con la asignación de el/los nuevo/s turno/s?");

QDateTime momentoDe(const QString& linea) {
    return QDateTime::fromString(linea.left(10) + u' ' + linea.right(5), QStringLiteral("dd/MM/yyyy HH:mm"));
}

bool forzarmotivo() {
    Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Config]"));
    if (rs.fin()) return false;
    rs.moverUltimo();
    bool numero = false;
    const double valor = rs.valor("forzarmotivo").aTexto().trimmed().toDouble(&numero);
    return numero && valor == 1;
}

// The question about the patient's earliest future appointment with the professional or the
// specialty; true when the save goes on.
bool confirmarturnoexistente(std::int32_t nrohc, std::int32_t doctor) {
    Registros esp(core::conexion, QStringLiteral("SELECT idespecialidad FROM [Lista Doctores] WHERE id = ") +
                                      QString::number(doctor));
    const std::int64_t especialidad = esp.fin() ? 0 : esp.valor("idespecialidad").aEntero();
    QString sql = QStringLiteral("SELECT Fecha,Doctor FROM [Agenda Turnos] WHERE NroHC = ") +
                  QString::number(nrohc) + QStringLiteral(" and Fecha > ") +
                  turnos::minuto(QDateTime::currentDateTime());
    if (especialidad < 1)
        sql += QStringLiteral(" and Doctor = ") + QString::number(doctor);
    else
        sql += QStringLiteral(" and (Doctor = ") + QString::number(doctor) +
               QStringLiteral(" or (SELECT idespecialidad FROM [Lista Doctores] WHERE [Lista Doctores].id = "
                              "[Agenda Turnos].Doctor) = ") +
               QString::number(especialidad) + QStringLiteral(")");
    sql += QStringLiteral(" ORDER BY Fecha ASC");
    Registros rs(core::conexion, sql);
    if (rs.fin()) return true;
    const QDateTime fecha = rs.valor("Fecha").aFecha();
    const QString dia = fecha.toString(QStringLiteral("dd/MM/yyyy"));
    const QString hora = fecha.toString(QStringLiteral("HH:mm"));
    const std::int64_t otro = rs.valor("Doctor").aEntero();
    QString texto;
    if (otro == doctor) {
        texto = QStringLiteral("Este paciente ya tiene turno con este profesional para el día ") + dia +
                QStringLiteral(" a las ") + hora + kPregunta;
    } else {
        Registros nombre(core::conexion, QStringLiteral("SELECT NomDoc FROM [Lista Doctores] WHERE id = ") +
                                             QString::number(otro));
        const QString parte =
            nombre.fin() ? QStringLiteral(" ")
                         : QStringLiteral(" (") + nombre.valor("NomDoc").aTexto() + QStringLiteral(") ");
        texto = QStringLiteral("Este paciente ya tiene turno con otro profesional de la misma especialidad") +
                parte + QStringLiteral("para el día ") + dia + QStringLiteral(" a las ") + hora + kPregunta;
    }
    return platform::dialogos::mensaje(texto, Botones::SiNo, Icono::Exclamacion, kAtencion, 2) ==
           Respuesta::Si;
}

} // namespace

void agendanuevoturno::guardar_Click() {
    if (!core::verificarbase()) return;
    const auto usuario = core::usuarioconderechos();
    if (!usuario) return;
    const bool consobreturnos = core::tienederecho(*usuario, QStringLiteral("accesoasignarsobreturnos"));
    const bool conmotivo = forzarmotivo();
    const auto paciente = static_cast<std::int32_t>(nrohc->Tag.trimmed().toDouble());
    if (paciente <= 0) {
        platform::dialogos::mensaje(
            QStringLiteral("Debe seleccionar el paciente al que le asignará un turno."), Botones::Aceptar,
            Icono::Critico, kAviso);
        pacientes->setFocus();
        return;
    }
    if (listaturnos->cantidad() < 1) {
        platform::dialogos::mensaje(
            QStringLiteral("Debe indicar el día y la hora del turno que le asignará al paciente."),
            Botones::Aceptar, Icono::Critico, kAviso);
        fechahora->setFocus();
        return;
    }
    if (conmotivo && motivo->text().trimmed().isEmpty()) {
        platform::dialogos::mensaje(QStringLiteral("Debe indicar el motivo de la consulta."),
                                    Botones::Aceptar, Icono::Critico, kAviso);
        elegirmotivo->setFocus();
        return;
    }
    const auto doctor = static_cast<std::int32_t>(llamoventanaidmedico->text().trimmed().toDouble());
    if (!confirmarturnoexistente(paciente, doctor)) return;

    core::PunteroOcupado ocupado;
    agendas& dia = core::ventana<agendas>();
    std::vector<QString> lineas;
    for (int i = 0; i < listaturnos->cantidad(); ++i)
        lineas.push_back(listaturnos->texto(i));
    const bool unalinea = lineas.size() == 1;

    // The one question of a single line is asked before the transaction, so that no answer is
    // awaited while the professional's book is held; the line is tested again inside it.
    bool forzada = false;
    if (unalinea) {
        const QDateTime momento = momentoDe(lineas.front());
        if (!turnos::bloqueado(momento, doctor) && !dia.permitirsobreturno(momento, doctor, 0)) {
            if (consobreturnos) {
                forzada = platform::dialogos::mensaje(
                              QStringLiteral(
                                  "Se llegó al límite de sobreturnos. ¿Desea continuar con la asignación "
                                  "del turno de todos modos?"),
                              Botones::SiNo, Icono::Exclamacion, kAtencion, 2) == Respuesta::Si;
            } else {
                platform::dialogos::mensaje(
                    QStringLiteral("Se llegó al límite de sobreturnos. No tiene permiso "
                                   "para asignar más sobreturnos."),
                    Botones::Aceptar, Icono::Critico, kAtencion);
            }
        }
    }

    int asignados = 0, rechazados = 0, bloqueados = 0;
    std::int32_t primerid = 0;
    QString primerdia, primerahora, listarechazados, listabloqueados;
    const QString razon = motivo->Tag.trimmed();
    const QString observacion = observacionestur->text().trimmed();
    const QString usuarioasigtur = core::nombreusuarioactivo();
    OrdenRegistrada ordenregistrada;
    platform::db::enTransaccion(core::conexion, [&] {
        turnos::tomarlibro(doctor);
        for (const QString& linea : lineas) {
            const QDateTime momento = momentoDe(linea);
            const QString texto =
                momento.toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QStringLiteral("\r\n");
            if (turnos::bloqueado(momento, doctor)) {
                ++bloqueados;
                listabloqueados += texto;
                continue;
            }
            if (!dia.permitirsobreturno(momento, doctor, 0) && !(unalinea ? forzada : consobreturnos)) {
                ++rechazados;
                listarechazados += texto;
                continue;
            }
            const std::int16_t primeravez = dia.EsPrimeraVez(paciente, momento, doctor);
            Registros rs = turnos::nuevo();
            rs.asignar("NroHC", paciente);
            rs.asignar("Fecha", turnos::valorFecha(momento));
            rs.asignar("motivo", static_cast<std::int32_t>(razon.toDouble()));
            rs.asignar("Atendido", 0);
            rs.asignar("Doctor", doctor);
            rs.asignar("observacionestur", observacion);
            rs.asignar("fechahoraasignado", Valor(QDateTime::currentDateTime()));
            rs.asignar("usuarioasigtur", usuarioasigtur);
            rs.asignar("primeravez", primeravez);
            rs.actualizar();
            if (++asignados == 1) {
                primerid = static_cast<std::int32_t>(rs.valor("id").aEntero());
                primerdia = linea.left(10);
                primerahora = linea.right(5);
            }
        }
        ordenregistrada = registrarorden(*this, paciente);
    });

    for (const QString& aviso : ordenregistrada.avisos)
        platform::dialogos::mensaje(aviso, Botones::Aceptar, Icono::Critico, kAviso);

    if (rechazados > 0)
        platform::dialogos::mensaje(
            (asignados > 0
                 ? QStringLiteral("Los siguientes sobreturnos no se asignaron ya que se alcanzó el límite "
                                  "permitido:")
                 : QStringLiteral("No puede registrar más sobreturnos. Los siguientes turnos no se "
                                  "asignaron:")) +
                QStringLiteral("\r\n\r\n") + listarechazados,
            Botones::Aceptar, Icono::Critico, kAtencion);
    if (bloqueados > 0)
        platform::dialogos::mensaje(
            QStringLiteral(
                "El o los siguientes turnos no se asignaron ya que corresponden a un horario bloqueado:") +
                QStringLiteral("\r\n\r\n") + listabloqueados,
            Botones::Aceptar, Icono::Critico, kAtencion);
    imprimirreciboorden(ordenregistrada, paciente);
    const int llamo = llamoventana->text().trimmed().toInt();
    const int columna = llamoventanaindexlista->text().trimmed().toInt();

    if (imprimirconstanciaturno->isChecked()) {
        QString detalle = QStringLiteral("Consulta");
        if (!detallesturno->text().trimmed().isEmpty())
            detalle = detallesturno->text().trimmed();
        else if (!motivo->text().trimmed().isEmpty())
            detalle = motivo->text().trimmed();
        QString todas;
        for (const QString& linea : lineas)
            todas += linea + QStringLiteral("\r\n");
        Registros medico(core::conexion, QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = ") +
                                             QString::number(doctor));
        const QString nombre = medico.fin() ? QString() : medico.valor("NomDoc").aTexto();
        core::ventana<shell::sistema>().imprimirreciboturno(paciente, detalle, todas, nombre);
    }

    if (asignados > 0 && (enviarwhatsapp->isChecked() || enviaremail->isChecked())) {
        // A branch filter without a choice counts as all branches: the workstation's branch.
        std::int16_t sucursal = core::sucursalactiva();
        if (llamo == 1) {
            if (const int elegida = dia.sucursal->indice(); elegida > 0)
                sucursal = static_cast<std::int16_t>(elegida);
        } else if (const auto* todas = core::cargada<agendastodas>()) {
            sucursal = todas->sucursalelegida();
        }
        const QString fechaiso =
            QDate::fromString(primerdia, QStringLiteral("dd/MM/yyyy")).toString(QStringLiteral("yyyy-MM-dd"));
        if (enviarwhatsapp->isChecked())
            dia.Enviar_Recordatorio_Por_WhatsApp(paciente, fechaiso, primerahora, doctor, 1, sucursal);
        if (enviaremail->isChecked())
            core::enviaremailconreintento([&] {
                return dia.Enviar_Recordatorio_Por_Email(paciente, fechaiso, primerahora, doctor, 1,
                                                         sucursal);
            });
    }

    descargar();

    if (llamo == 1 && dia.isVisible()) {
        dia.turnosdisponiblesmes();
        dia.listarturnos();
        if (asignados > 0) dia.seleccionarturno(primerid);
    } else if (auto* todas = core::cargada<agendastodas>(); llamo != 1 && todas && todas->isVisible()) {
        const auto k = static_cast<std::int16_t>(columna);
        if (k >= 1 && k <= agendastodas::kColumnas) {
            todas->listarturnos(k);
            if (asignados > 0) todas->seleccionarturno(k, primerid);
        }
    }
}

} // namespace agenda
