#pragma once

#include "platform/error.h"

namespace schema {

// Brings the server database behind `core::conexion` to the current schema. Every change carries
// its own test, so a run adds, converts and drops only what is still missing or old. A failing
// statement is reported and the run goes on; nothing reaches the caller.
void actualizarbasesqlserver();

// The report of a failed statement of the server upgrade, after which the upgrade goes on.
void informarFalloSqlServer(const platform::Error& error);

} // namespace schema
