#pragma once

#include <QString>

namespace platform::db {

// Rewrites one Jet-dialect statement into SQLite's SQL. `?` placeholders pass through untouched.
QString traducirJet(const QString& sql);

} // namespace platform::db
