#include "platform/db/funciones_sqlite.h"

namespace platform::db {

void registrarFuncionesJet(sqlite3*) {}

} // namespace platform::db
