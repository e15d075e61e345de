#pragma once

#include "platform/db/catalogo.h"
#include "platform/db/conexion.h"

#include <QString>

namespace schema {

// Values the five Jet upgrade steps hand over to each other.
extern platform::db::Conexion conexion2; // opened by step 1, closed by step 5 or a failure
extern platform::db::Catalogo* catalogo; // bound to conexion2; null when released
extern short pasoanteriorok;             // 1 = the previous step ended normally
extern short esquemacambiado;            // 1 = the chain changed the schema

// The steps, always called together and in order; steps 2 to 5 do nothing after a failed one.
// Step 1 opens `conexion2` on the Jet connection parameters of the database file; step 5 closes
// it and, when the schema changed, compacts that file.
void actualizarbasejet1(const platform::db::ParametrosConexion& parametros);
void actualizarbasejet2();
void actualizarbasejet3();
void actualizarbasejet4();
void actualizarbasejet5();

// The whole chain on the file of `parametros`, which no connection may hold meanwhile.
// True when it changed the schema and ended normally (the file was then compacted): the caller
// shows `avisarActualizacion()`.
bool actualizarBaseJet(const platform::db::ParametrosConexion& parametros);

// The notice after a schema upgrade.
void avisarActualizacion();

} // namespace schema
