#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

// Date, age and time helpers shared by the windows. Inputs are parameters and results are
// returned; only the calendar date of the two dates counts.
namespace core {

// Age from `fechainicial` to `fechafinal` as "4a 2m ", "1a 9d", "5d" (empty for equal dates).
QString calcularedad(const QDate& fechainicial, const QDate& fechafinal);
// Elapsed time as "12d", "4sem 2d" or "1a 1m"; empty when `fechafinal` is earlier.
QString calculartiempo(const QDate& fechainicial, const QDate& fechafinal);

// Checks a typed date; refused, it shows `mensajefecha` followed by the format message.
// Returns `errorfecha`: 1 when refused, 0 when accepted.
// The date a typed text stands for, read as `validarfecha` reads it; invalid when it is none.
QDate textoafecha(const QString& texto);
std::int16_t validarfecha(const QString& fechaavalidar, const QString& mensajefecha);
// Checks a typed "hh:mm" time, showing the messages of what is wrong.
// Returns `errorhora`: 1 when refused, 0 when accepted.
std::int16_t validarhora(const QString& horaavalidar);

// A date in the regional short form, its year always in four digits ("17/12/2026" in Argentina).
QString fecharegional(const QDate& fecha);

} // namespace core
