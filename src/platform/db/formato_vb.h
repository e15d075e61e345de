#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

namespace platform::db {

// VB-style format patterns, as statements and windows write them.
// Dates: yyyy, yy, mm or m (month; minutes right after an hour), dd or d, hh or h, nn or n, ss or s;
// any other character is copied.
QString formatoVb(const QDateTime& fecha, const QString& patron);
// Numbers: "#,0.00", "0.00", "#,0" and the like: a comma asks for thousands separators, the zeros
// after the point give the decimals (a # after it is a decimal shown only when not zero). Separators come
// from `locale`, as the original took them from the regional settings. Halves round away from zero.
QString formatoVb(double numero, const QString& patron, const QLocale& locale = QLocale());
// True when the pattern formats a date rather than a number.
bool esPatronFecha(const QString& patron);

// Reads a date as the database stores it ("yyyy-MM-dd HH:mm:ss", the time optional, a 'T' allowed)
// or as a Jet literal writes it ("M/d/yyyy H:mm:ss", the time or its seconds optional, AM/PM allowed;
// a first number that cannot be a month is the day, as Jet reads it).
// The result is in UTC, so that day and hour arithmetic never meets a daylight-saving gap.
std::optional<QDateTime> leerFecha(const QString& texto);
// The stored text form of a date: "yyyy-MM-dd HH:mm:ss".
QString textoFecha(const QDateTime& fecha);
// A day serial number of the original (days since 30/12/1899, the fraction being the time of day).
QDateTime fechaDeSerie(double serie);

} // namespace platform::db
