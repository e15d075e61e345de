#pragma once

#include "schema/sqlserver/motor_sqlserver.h"

// The steps of the server upgrade that are more than a guarded statement.
namespace schema::sqlserver {

// Creates the branch table with rows 1 to 5 when it is missing. True when the branch rows hold
// the e-mail and WhatsApp settings, so that `Config` may let go of them.
bool crearSucursales(Ejecucion& ejecucion);

// Rows 6 to 10, when the branch table holds exactly five.
bool crecerSucursales(Ejecucion& ejecucion);

// Every budget item gets the number of its patient's budget header.
void vincularPresupuestos(Ejecucion& ejecucion);

} // namespace schema::sqlserver
