#include "platform/db/motor.h"

#include "platform/error.h"

namespace platform::db {

std::unique_ptr<Motor> crearMotorPostgres(const ParametrosConexion&) {
    throw Error(3706, QStringLiteral("El motor del servidor todavía no está disponible."));
}

} // namespace platform::db
