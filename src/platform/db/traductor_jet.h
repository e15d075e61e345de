#pragma once

#include "platform/db/valores_jet.h"

#include <QString>
#include <QStringList>

namespace platform::db {

// Rewrites one Jet-dialect statement into SQLite's SQL. `?` placeholders pass through untouched.
// A select-list item that names, among `alias`, the alias of an earlier item of the same list gets
// that item's expression in its place, as Jet reads it; the caller gives only names that are no
// column of the statement's tables, so that a real column keeps its meaning. `clase` tells the
// date and text columns, which Jet computes with otherwise than SQLite.
QString traducirJet(const QString& sql, const QStringList& alias = {}, const ClaseDeColumna& clase = {});

} // namespace platform::db
