#include "platform/db/traductor_jet.h"

namespace platform::db {

QString traducirJet(const QString& sql) { return sql; }

} // namespace platform::db
