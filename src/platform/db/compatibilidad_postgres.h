#pragma once

#include <QString>

namespace platform::db {

// The objects the layer installs once in every PostgreSQL database it connects to, so that
// SQL Server-dialect statements run there: the citext extension, the column domains, the text
// `+` operators, flag comparisons, the dialect's functions and catalogue views.
// `marcaCompatibilidad` is the comment left on the schema "orbelia" when they are in place; the
// script can run again over an older version of itself.
const QString& guionCompatibilidad();
const QString& marcaCompatibilidad();

} // namespace platform::db
