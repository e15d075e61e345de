#pragma once

struct sqlite3;

namespace platform::db {

// Installs on an open SQLite handle the functions and the collation that translated Jet statements
// call (iif, isnull, ucase, format, DateDiff, ..., the Spanish case-insensitive collation ES and a
// LIKE that folds case beyond ASCII).
void registrarFuncionesJet(sqlite3* db);

} // namespace platform::db
