#pragma once

#include "platform/db/motor.h"

#include <QString>

// The one connection `conexion`, its text and dialect pieces, and the reachability check that
// windows run before acting on the database.
namespace core {

// The connection parameters and texts of each dialect, from the values `leerred` and the
// start-up set.
platform::db::ParametrosConexion parametrosconexionjet();
platform::db::ParametrosConexion parametrosconexionsqlserver();
QString cadenaconexionjet();
QString cadenaconexionsqlserver();

// Sets `parametrosconexion`, `cadenaconexion`, `concatenadorsql` and `valorverdadero` for
// `dialectosql`.
void prepararDialecto();

// Replaces `conexion` with a new one opened on `parametrosconexion`. On failure the error goes to
// the caller, `conexion` is left closed and the error is kept, so that the check tells its cause.
void abrirconexion();

// The message of a folder that the program cannot write, naming it.
QString textoSoloLectura(const QString& carpeta);

// True when the database can be used; otherwise it has told the user why, cleared
// `iniciocompleto` and `refrescaragenda`, and the caller abandons its action. An error reading
// `ruta.dat` is not handled here: it reaches the caller as platform::Error.
bool verificarbase();
// The same check on the station's network settings as last read: for a run of checks that read them once.
bool verificarconexion();

// Opens a new server connection from the current `ruta.dat`; true (with its message) when it
// opened. Silent on failure, but an error reading `ruta.dat` reaches the caller.
bool reconectar();

// Makes sure a professional exists, adding a sample one (and saying so) when there is none.
// Reports its own errors.
void verificarmedicos();

} // namespace core
