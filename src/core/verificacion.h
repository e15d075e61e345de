#pragma once

#include <QString>

// The one connection `conexion`, its text and dialect pieces, and the reachability check that
// windows run before acting on the database.
namespace core {

// The connection texts of each dialect, from the values `leerred` and the start-up set.
QString cadenaconexionjet();
QString cadenaconexionsqlserver();

// Sets `cadenaconexion`, `concatenadorsql` and `valorverdadero` for `dialectosql`.
void prepararDialecto();

// Replaces `conexion` with a new one opened on `cadenaconexion`. On failure the error goes to the
// caller and `conexion` is left closed.
void abrirconexion();

// True when the database can be used; otherwise it has told the user why, cleared
// `iniciocompleto` and `refrescaragenda`, and the caller abandons its action. An error reading
// `ruta.dat` is not handled here: it reaches the caller as platform::Error.
bool verificarbase();

// Opens a new server connection from the current `ruta.dat`; true (with its message) when it
// opened. Silent on failure, but an error reading `ruta.dat` reaches the caller.
bool reconectar();

// Makes sure a professional exists, adding a sample one (and saying so) when there is none.
// Reports its own errors.
void verificarmedicos();

} // namespace core
