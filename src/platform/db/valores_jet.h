#pragma once

#include "platform/db/tokenizador.h"

#include <functional>

namespace platform::db {

// What column `columna` of table `tabla`, as a statement names them, holds, where Jet computes
// with it otherwise than SQLite: dates, texts, or anything else (also for a name that is no column).
enum class ClaseColumna { Otra, Fecha, Texto };
using ClaseDeColumna = std::function<ClaseColumna(const QString& tabla, const QString& columna)>;

// Rewrites a tokenised Jet statement where SQLite would compute another value than Jet:
// a date in arithmetic or compared with a number is its day serial number, and date ± number is a
// date again; + with a text adds or joins as Jet's does; a comparison or NOT used as a value is -1
// or 0; a scalar sub-select that finds several rows fails. Forms it cannot give Jet's value for
// raise an error naming them.
void darValoresJet(std::vector<Token>& t, const ClaseDeColumna& clase);

} // namespace platform::db
