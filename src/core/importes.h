#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

// Money in whole cents: typed amounts are read exactly in the workstation's notation, added and
// compared as integers, so six payments of 0,10 settle a cost of 0,60 (as doubles they need not).
namespace core::importes {

using Centavos = std::int64_t;

// A typed amount in the workstation's notation ("1.234,50", "-0,01", "12345,67", blanks around),
// to cents, halves rounded away from zero; none when it is not a number.
std::optional<Centavos> leer(const QString& texto, const QLocale& locale = QLocale());
// A stored amount to cents, and back.
Centavos deValor(double valor);
double aValor(Centavos centavos);

// "#,0.00" in the workstation's notation: 1.234,50.
QString formatear(Centavos centavos, const QLocale& locale = QLocale());
// The plain number a box shows: no grouping, no trailing zero of the cents ("1234,5", "-0,01", "12").
QString textoCaja(Centavos centavos, const QLocale& locale = QLocale());
// The server formats amounts in its own fixed notation ("1,234.50"); the lists show the
// workstation's "#,0.00". A text that is no such number is kept as it came.
QString deServidor(const QString& texto, const QLocale& locale = QLocale());

} // namespace core::importes
