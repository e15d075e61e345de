#include "agenda/agendanuevoturnoctrln.h"

#include "agenda/agendas.h"
#include "agenda/libro_profesional.h"
#include "agenda/reglas_hora.h"
#include "agenda/turnos_sentencias.h"
#include "core/ajustes.h"
#include "core/config_consultas.h"
#include "core/conversiones.h"
#include "core/derechos.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "core/verificacion.h"
#include "patients/altapaciente.h"
#include "platform/controles/limite_texto.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QKeyEvent>

namespace agenda {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;

void rechazo(const QString& texto, const QString& titulo) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico, titulo);
}

} // namespace

agendanuevoturnoctrln::agendanuevoturnoctrln()
    : VentanaTrabajo(QStringLiteral("Asignar Turno a Nuevo Paciente")) {
    nuevo<QLabel>(QStringLiteral("Label1"), QStringLiteral("Apellido: "));
    apellido = nuevo<QLineEdit>(QStringLiteral("apellido"));
    nuevo<QLabel>(QStringLiteral("Label2"), QStringLiteral("Nombres: "));
    nombres = nuevo<QLineEdit>(QStringLiteral("nombres"));
    nuevo<QLabel>(QStringLiteral("Label3"), QStringLiteral("Motivo de Consulta: "));
    motivo = nuevo<Combo>(QStringLiteral("motivo"));
    nuevo<QLabel>(QStringLiteral("Label4"), QStringLiteral("Día: "));
    dia = nuevo<QLabel>(QStringLiteral("dia"));
    nuevo<QLabel>(QStringLiteral("Label5"), QStringLiteral("Hora: "));
    hora = nuevo<Combo>(QStringLiteral("hora"));
    nuevo<QLabel>(QStringLiteral("Label6"), QStringLiteral("Min.: "));
    minu = nuevo<Combo>(QStringLiteral("minu"));
    guardar = nuevo<QPushButton>(QStringLiteral("guardar"), QStringLiteral("Asignar"));
    cancelar = nuevo<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"));
    platform::controles::limitarTexto(apellido, 30);
    platform::controles::limitarTexto(nombres, 30);
    core::llenarFijas(*hora, core::numeros(0, 23, 2));
    core::llenarFijas(*minu, core::numeros(0, 59, 2));
    apellido->installEventFilter(this);
    nombres->installEventFilter(this);
    core::manejar(guardar, &QPushButton::clicked, this, [this] { guardar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
}

void agendanuevoturnoctrln::listarmotivosctrln() {
    motivo->limpiar();
    motivo->asignarDatoItem(motivo->agregar(QString()), 0);
    for (Registros rs(core::conexion,
                      QStringLiteral(
                          "SELECT id,Motivo FROM [Lista Motivos Consulta] ORDER BY prioridad DESC, Motivo"));
         !rs.fin(); rs.moverSiguiente())
        motivo->asignarDatoItem(motivo->agregar(rs.valor("Motivo").aTexto().trimmed()),
                                static_cast<int>(rs.valor("id").aEntero()));
    motivo->asignarIndice(0);
}

void agendanuevoturnoctrln::apellido_KeyPress(int caracter) {
    if (caracter == 13) guardar_Click();
}

void agendanuevoturnoctrln::nombres_KeyPress(int caracter) {
    if (caracter == 13) guardar_Click();
}

bool agendanuevoturnoctrln::eventFilter(QObject* objeto, QEvent* evento) {
    if ((objeto == apellido || objeto == nombres) && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            core::ejecutarManejador(
                [&] { objeto == apellido ? apellido_KeyPress(13) : nombres_KeyPress(13); });
            return true;
        }
    }
    return VentanaTrabajo::eventFilter(objeto, evento);
}

void agendanuevoturnoctrln::guardar_Click() {
    if (!core::verificarbase()) return;
    const auto usuario = core::usuarioconderechos();
    if (!usuario) return;
    const bool conDerecho = core::tienederecho(*usuario, QStringLiteral("accesoasignarsobreturnos"));
    if (apellido->text().trimmed().isEmpty()) {
        rechazo(QStringLiteral("Debe ingresar el Apellido del Paciente"), QStringLiteral("Aviso..."));
        apellido->setFocus();
        return;
    }
    if (nombres->text().trimmed().isEmpty()) nombres->setText(QStringLiteral("."));

    agendas& agenda = core::ventana<agendas>();
    const int elegido = agenda.lisdocto->indice();
    const std::int32_t doctor = elegido < 0 ? 0 : agenda.lisdocto->datoItem(elegido);
    const QDate fecha = QDate::fromString(dia->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!diaYHoraDePlantilla(agenda, fecha, doctor, hora->texto() + u':' + minu->texto())) return;

    std::int32_t nuevoid = 0;
    try {
        core::PunteroOcupado ocupado;
        const QDateTime momento(fecha, QTime(hora->texto().toInt(), minu->texto().toInt()));
        const QString sinDerecho = QStringLiteral(
            "Se llegó al límite de sobreturnos. No tiene permiso para asignar más sobreturnos.");
        Limite limite = limitesobreturnos(agenda, momento, doctor, 0, conDerecho, sinDerecho);
        if (limite == Limite::Rechazado) return;
        const QString apellidos = core::quitarsaltos(apellido->text().trimmed().toUpper());
        const QString nombre = core::quitarsaltos(nombres->text().trimmed().toUpper());
        const std::int32_t razon = motivo->indice() < 0 ? 0 : motivo->datoItem(motivo->indice());
        const QString usuarioasigtur = core::nombreusuarioactivo();
        // The numbers, the patient and the appointment are one transaction under the professional's
        // book: a failure or a refusal inside uses no number, and a retry creates one patient only.
        for (;;) {
            bool lleno = false;
            platform::db::enTransaccion(core::conexion, [&] {
                turnos::tomarlibro(doctor);
                if (limite != Limite::Pasado && agenda.permitirsobreturno(momento, doctor, 0) == 0) {
                    lleno = true;
                    return;
                }
                const std::int32_t nrohc =
                    patients::altapaciente([&](Registros& fila, const QString& numerohc) {
                        fila.asignar(QStringLiteral("numehistoria"), numerohc);
                        fila.asignar(QStringLiteral("Apellido"), apellidos);
                        fila.asignar(QStringLiteral("Nombres"), nombre);
                        fila.asignar(QStringLiteral("FeNac"), QDateTime(QDate(9999, 12, 31), QTime(0, 0)));
                        fila.asignar(QStringLiteral("pacienteinactivo"), 0);
                    });
                Registros rs = turnos::nuevo();
                rs.asignar("NroHC", nrohc);
                rs.asignar("Fecha", turnos::valorFecha(momento));
                rs.asignar("motivo", razon);
                rs.asignar("Atendido", 0);
                rs.asignar("Doctor", doctor);
                rs.asignar("fechahoraasignado", platform::db::Valor(QDateTime::currentDateTime()));
                rs.asignar("usuarioasigtur", usuarioasigtur);
                rs.asignar("primeravez", 1);
                rs.actualizar();
                nuevoid = static_cast<std::int32_t>(rs.valor("id").aEntero());
            });
            if (!lleno) break;
            limite = pasarlimite(momento, conDerecho, sinDerecho);
            if (limite == Limite::Rechazado) return;
        }
        descargar();
        if (agenda.isVisible()) {
            agenda.turnosdisponiblesmes();
            agenda.listarturnos();
            agenda.seleccionarturno(nuevoid);
        }
    } catch (const std::exception& error) {
        core::mostrarError(core::comoError(error));
    }
}

void agendanuevoturnoctrln::cancelar_Click() {
    descargar();
}

void agendanuevoturnoctrln::Form_Unload() {
    core::habilitar<agendas>();
    core::refrescaragenda = 1;
}

} // namespace agenda
