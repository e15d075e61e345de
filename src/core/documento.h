#pragma once

#include <QString>

namespace core {

// Opens a file the program wrote for the user (an export) in the desktop's application for its
// type. When nothing on this workstation opens it, a plain message names the file's full path, where
// the file stays; other failures go to the caller.
void abrirdocumento(const QString& ruta);
QString textoSinAplicacion(const QString& archivo);

} // namespace core
