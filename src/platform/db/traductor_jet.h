#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {

// Rewrites one Jet-dialect statement into SQLite's SQL. `?` placeholders pass through untouched.
// A select-list item that names, among `alias`, the alias of an earlier item of the same list gets
// that item's expression in its place, as Jet reads it; the caller gives only names that are no
// column of the statement's tables, so that a real column keeps its meaning.
QString traducirJet(const QString& sql, const QStringList& alias = {});

} // namespace platform::db
