#include "platform/db/orden_esquema.h"

namespace platform::db {

std::optional<OrdenEsquema> analizarEsquemaJet(const QString&) { return std::nullopt; }

} // namespace platform::db
