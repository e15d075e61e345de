#include "platform/db/motor.h"

#include "platform/error.h"

namespace platform::db {

std::unique_ptr<Motor> crearMotorSqlite(const ParametrosConexion&) {
    throw Error(3706, QStringLiteral("El motor embebido todavía no está disponible."));
}

} // namespace platform::db
