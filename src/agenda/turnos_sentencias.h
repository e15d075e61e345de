#pragma once

#include "platform/db/registros.h"
#include "platform/db/valor.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>

// The statement pieces that every reader and writer of `Agenda Turnos` shares, written in the dialect
// of `core::dialectosql`: the day views, the booking dialogs, the all-agendas view and the actions on
// one appointment build their texts from these, so that both dialects say the same thing everywhere.
namespace agenda::turnos {

// `NroHC` of a blocked slot.
inline constexpr std::int32_t kBloqueado = -111;

// A statement that matches no row: run right before a re-read, it makes other workstations' rows
// visible.
inline const QString kSinFilas = QStringLiteral("DELETE FROM [Agenda Turnos] WHERE id = -99");
void verCambiosDeOtros();

// Date literals: to the minute ('yyyymmdd hh:nn', #mm/dd/yyyy hh:nn#), a day at 00:00:00 or at
// 23:59:59, and a date alone ('yyyymmdd', #mm/dd/yyyy#) as the schedule templates are compared.
QString minuto(const QDateTime& momento);
QString inicioDia(const QDate& dia);
QString finDia(const QDate& dia);
QString fecha(const QDate& dia);

// "(Fecha >= " first day at 00:00:00 " and Fecha <= " last day at 23:59:59 ")".
QString periodo(const QDate& desde, const QDate& hasta);
inline QString diaEntero(const QDate& dia) {
    return periodo(dia, dia);
}
// The rows of one professional over a period, in booking order: the whole-day condition, " And Doctor = "
// and the id, " ORDER BY id".
QString deProfesional(const QDate& desde, const QDate& hasta, std::int32_t doctor);

// The schedule templates valid on a day: "fechadesde <= " day " and fechahasta >= " day.
QString plantillaVigente(const QDate& dia);
// The rows of `Agenda Turnos No Se Atiende` that declare a day non-working; 0 in the day, month or year
// matches any.
QString noLaborable(const QDate& dia);

// Flag conditions on `[Agenda Turnos].columna`: set is "<> 0" in both dialects; clear also matches a
// row with no value.
QString banderaPuesta(const QString& columna);
QString banderaSinPoner(const QString& columna);
// A flag as read from a record list: any non-zero number is set, whether stored as -1 or 1; no
// value is not set.
bool puesta(const platform::db::Valor& bandera);

// `Fecha` as it is written: a date-time value without seconds.
platform::db::Valor valorFecha(const QDateTime& momento);

// An empty selection ready for a new row (`agregarNuevo` already done): set the fields, then
// `actualizar`; the row then holds its `id`.
platform::db::Registros nuevo();
// The row by its id; empty when another workstation deleted it.
platform::db::Registros leer(std::int32_t id);
void eliminar(std::int32_t id);

// The professional has a blocked row at exactly that minute.
bool bloqueado(const QDateTime& momento, std::int32_t doctor);

// The patient's appointments after `ahora` cut to the minute that are not attended, earliest first.
platform::db::Registros pendientes(std::int32_t nrohc, const QDateTime& ahora);

} // namespace agenda::turnos
