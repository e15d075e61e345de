#pragma once

#include <QString>

namespace platform::db {

// The embedded database file and the operations that need it to themselves.

// Creates a new, empty database file (the only way the layer creates one: opening never does).
void crearBaseVacia(const QString& archivo);

} // namespace platform::db
