#include "agenda/agendamodifturno.h"

#include "agenda/abrir_dialogo.h"
#include "agenda/agendas.h"
#include "agenda/agendastodas.h"
#include "agenda/libro_profesional.h"
#include "agenda/reglas_hora.h"
#include "agenda/turnos_sentencias.h"
#include "core/ajustes.h"
#include "core/derechos.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QLocale>

namespace agenda {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;

const QString kAtencion = QStringLiteral("Atención...");
const QString kAviso = QStringLiteral("Aviso...");
const QString kFormato = QStringLiteral("dd/MM/yyyy HH:mm");
const QString kRegistroEliminado = QStringLiteral(
    "El registro que intenta modificar ya No existe, debe haber sido eliminado por otro usuario.");
const QString kBloqueado = QStringLiteral(
    "No se puede asignar el turno porque la hora seleccionada corresponde a un horario bloqueado.");

void rechazo(const QString& texto, const QString& titulo = kAtencion) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico, titulo);
}

std::int32_t numero(const QLabel& etiqueta) {
    return static_cast<std::int32_t>(etiqueta.text().trimmed().toDouble());
}

} // namespace

agendamodifturno::agendamodifturno()
    : VentanaTrabajo(QStringLiteral("Modificación de Fecha y Hora del turno seleccionado")) {
    nuevo<QLabel>(QStringLiteral("Label1"), QStringLiteral("Médico: "));
    lisdocto = nuevo<Combo>(QStringLiteral("lisdocto"));
    nuevo<QLabel>(QStringLiteral("Label2"), QStringLiteral("Día: "));
    dia = nuevo<Combo>(QStringLiteral("dia"));
    nuevo<QLabel>(QStringLiteral("Label3"), QStringLiteral("Mes: "));
    mes = nuevo<Combo>(QStringLiteral("mes"));
    nuevo<QLabel>(QStringLiteral("Label4"), QStringLiteral("Año: "));
    anio = nuevo<Combo>(QStringLiteral("anio"));
    nuevo<QLabel>(QStringLiteral("Label5"), QStringLiteral("Hora: "));
    hora = nuevo<Combo>(QStringLiteral("hora"));
    nuevo<QLabel>(QStringLiteral("Label6"), QStringLiteral("Min.: "));
    minu = nuevo<Combo>(QStringLiteral("minu"));
    label = nuevo<QLabel>(QStringLiteral("label"), QStringLiteral("Fecha del Último Turno de este Paciente"));
    ultimoturno = nuevo<QLabel>(QStringLiteral("ultimoturno"));
    aceptar = nuevo<QPushButton>(QStringLiteral("aceptar"), QStringLiteral("Aceptar"));
    cancelar = nuevo<QPushButton>(QStringLiteral("cancelar"), QStringLiteral("Cancelar"));
    for (QLabel** oculta : {&idtur, &idmedico, &fechahorasinmodif, &indexlista}) {
        *oculta = core::crear<QLabel>({}, {}, this);
        (*oculta)->hide();
    }
    idtur->setObjectName(QStringLiteral("idtur"));
    idmedico->setObjectName(QStringLiteral("idmedico"));
    fechahorasinmodif->setObjectName(QStringLiteral("fechahorasinmodif"));
    indexlista->setObjectName(QStringLiteral("indexlista"));
    core::llenarFijas(*hora, core::numeros(0, 23, 2));
    core::llenarFijas(*minu, core::numeros(0, 59, 2));
    core::manejar(aceptar, &QPushButton::clicked, this, [this] { aceptar_Click(); });
    core::manejar(cancelar, &QPushButton::clicked, this, [this] { cancelar_Click(); });
}

void agendamodifturno::preparar(const Combo& profesionales, int elegido, const QDateTime& fecha) {
    lisdocto->limpiar();
    for (int i = 0; i < profesionales.cantidad(); ++i)
        lisdocto->asignarDatoItem(lisdocto->agregar(profesionales.texto(i)), profesionales.datoItem(i));
    lisdocto->asignarIndice(elegido);
    const int actual = QDate::currentDate().year();
    core::llenarFijas(*dia, core::numeros(1, 31));
    core::llenarFijas(*mes, core::meses());
    core::llenarFijas(*anio, core::numeros(actual - 100, actual + 100));
    for (Combo* lista : {dia, mes, anio, hora, minu})
        lista->asignarIndice(0);
    elegirnumero(*dia, fecha.date().day());
    mes->asignarIndice(fecha.date().month() - 1);
    elegirnumero(*anio, fecha.date().year());
    elegirnumero(*hora, fecha.time().hour());
    elegirnumero(*minu, fecha.time().minute());
    fechahorasinmodif->setText(fecha.toString(kFormato));
}

void agendamodifturno::verultimoturno(std::int32_t nrohc) {
    ultimoturno->setText(QStringLiteral("No Tiene Próximo Turno."));
    Registros rs(
        core::conexion,
        QStringLiteral("SELECT id,Fecha,Doctor,(SELECT NomDoc FROM [Lista Doctores] WHERE [Lista "
                       "Doctores].id = [Agenda Turnos].Doctor) as nombredoc FROM [Agenda Turnos] WHERE "
                       "NroHC = ") +
            QString::number(nrohc) + QStringLiteral(" and (Fecha > ") +
            turnos::minuto(QDateTime::currentDateTime()) + QStringLiteral(" and Fecha <= ") +
            turnos::finDia(QDate(9999, 12, 31)) + QStringLiteral(") ORDER BY Fecha"));
    if (rs.fin()) return;
    rs.moverUltimo();
    const QDateTime fecha = rs.valor("Fecha").aFecha();
    const platform::db::Valor& nombre = rs.valor("nombredoc");
    const QString medico = nombre.esNulo() ? QString() : nombre.aTexto().trimmed();
    ultimoturno->setText(QLocale().dayName(fecha.date().dayOfWeek()).toUpper().trimmed() + u' ' +
                         fecha.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a las ") +
                         fecha.toString(QStringLiteral("HH:mm")) + u' ' +
                         (medico.isEmpty() ? QString() : QStringLiteral("con ") + medico));
}

void agendamodifturno::aceptar_Click() {
    if (!core::verificarbase()) return;
    const auto usuario = core::usuarioconderechos();
    if (!usuario) return;
    const bool conDerecho = core::tienederecho(*usuario, QStringLiteral("accesoasignarsobreturnos"));

    const QString elegida = dia->texto() + u'/' + QString::number(mes->indice() + 1) + u'/' + anio->texto() +
                            u' ' + hora->texto() + u':' + minu->texto();
    const QDateTime momento = QDateTime::fromString(elegida, QStringLiteral("d/M/yyyy HH:mm"));
    const std::int32_t doctor = lisdocto->indice() < 0 ? 0 : lisdocto->datoItem(lisdocto->indice());
    const std::int32_t id = numero(*idtur);
    const std::int32_t anterior = numero(*idmedico);
    if (momento.isValid() && momento.toString(kFormato) == fechahorasinmodif->text() && doctor == anterior) {
        descargar();
        return;
    }
    if (doctor != anterior) {
        Registros turno = turnos::leer(id);
        if (turno.fin()) {
            rechazo(kRegistroEliminado);
            return;
        }
        turno.moverUltimo();
        const platform::db::Valor& idcaja = turno.valor("idcaja");
        const std::int64_t caja = idcaja.esNumero() ? idcaja.aEntero() : 0;
        if (caja > 0 && !Registros(core::conexion, QStringLiteral("SELECT id FROM [Caja] WHERE id = ") +
                                                       QString::number(caja))
                             .fin()) {
            dialogos::mensaje(QStringLiteral("El turno no se puede cambiar a otro profesional porque tiene "
                                             "asignado un Pago en Caja. Elimine el Pago antes de reasignar "
                                             "el turno."),
                              dialogos::Botones::Aceptar, dialogos::Icono::Exclamacion, kAtencion);
            return;
        }
    }
    if (!momento.isValid()) {
        rechazo(QStringLiteral("La Fecha seleccionada NO es válida."));
        dia->setFocus();
        return;
    }
    agendas& agenda = core::ventana<agendas>();
    if (!diaYHoraDePlantilla(agenda, momento.date(), doctor, hora->texto() + u':' + minu->texto())) return;
    if (turnos::bloqueado(momento, doctor)) {
        rechazo(kBloqueado, kAviso);
        return;
    }
    const QString sinDerecho =
        QStringLiteral("Se llegó al límite de sobreturnos. No tiene permiso para asignar más sobreturnos. El "
                       "turno ") +
        momento.toString(kFormato) + QStringLiteral(" NO fue asignado.");
    Limite limite = limitesobreturnos(agenda, momento, doctor, id, conDerecho, sinDerecho);
    if (limite == Limite::Rechazado) {
        dia->setFocus();
        return;
    }

    try {
        core::PunteroOcupado ocupado;
        // The tests are made again under the professional's book, where no other move or booking can
        // come between them and the write; a limit the user chose to pass stays passed.
        for (;;) {
            bool eliminado = false, bloqueado = false, lleno = false;
            platform::db::enTransaccion(core::conexion, [&] {
                turnos::tomarlibro(doctor);
                Registros turno = turnos::leer(id);
                if (turno.fin()) {
                    eliminado = true;
                    return;
                }
                if (turnos::bloqueado(momento, doctor)) {
                    bloqueado = true;
                    return;
                }
                if (limite != Limite::Pasado && agenda.permitirsobreturno(momento, doctor, id) == 0) {
                    lleno = true;
                    return;
                }
                turno.moverUltimo();
                const auto nrohc = static_cast<std::int32_t>(turno.valor("NroHC").aEntero());
                turno.asignar(QStringLiteral("fecha"), turnos::valorFecha(momento));
                turno.asignar(QStringLiteral("Doctor"), doctor);
                turno.asignar(QStringLiteral("primeravez"), agenda.EsPrimeraVez(nrohc, momento, doctor));
                turno.actualizar();
            });
            if (bloqueado) {
                rechazo(kBloqueado, kAviso);
                return;
            }
            if (lleno) {
                limite = pasarlimite(momento, conDerecho, sinDerecho);
                if (limite == Limite::Rechazado) {
                    dia->setFocus();
                    return;
                }
                continue;
            }
            if (eliminado) rechazo(kRegistroEliminado);
            break;
        }
        refrescarabridor(doctor);
        descargar();
    } catch (const std::exception& error) {
        core::mostrarError(core::comoError(error));
    }
}

void agendamodifturno::refrescarabridor(std::int32_t doctor) {
    if (Tag.trimmed().toInt() == 1) {
        if (auto* agenda = core::cargada<agendas>()) {
            agenda->turnosdisponiblesmes();
            agenda->listarturnos();
        }
        return;
    }
    auto* todas = core::cargada<agendastodas>();
    if (todas == nullptr) return;
    // A change of professional touches two columns.
    if (doctor != numero(*idmedico))
        todas->listaragendas();
    else
        todas->listarturnos(numero(*indexlista));
}

void agendamodifturno::cancelar_Click() {
    descargar();
}

void agendamodifturno::Form_Unload() {
    devolverAbridor(Tag);
}

} // namespace agenda
