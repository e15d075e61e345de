#include "platform/db/archivo_sqlite.h"

namespace platform::db {

void crearBaseVacia(const QString&) {}

} // namespace platform::db
