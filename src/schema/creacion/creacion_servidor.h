#pragma once

#include <QString>

namespace schema {

// The boxes of the network and database settings window, as typed at the moment of the call.
struct DatosServidor {
    QString equipo;    // redequipo
    QString instancia; // redinstancia
    QString sesion;    // redsesion
    QString clave;     // redpassword
    QString basedatos; // redbasedatos; blank = "Datos"
};

// Creates the server database named in `servidor` and fills it from the live `Datos.mdb` (modo 1,
// with the date repairs applied to the copied values) or from the empty template brought to the
// current schema on a temporary copy (any other modo). Tells the user the outcome by message box;
// changes neither the Jet file, nor `core::conexion`, nor the workstation's settings.
void crearbasesqlserver(short modo, const DatosServidor& servidor);

} // namespace schema
