#pragma once

#include <QString>
#include <functional>

// The desktop shell: files handed to the program the system associates with their type.
namespace platform::shell {

// Opens the file as a document, never as a program: a file with an execute permission, or of a type
// that would start a program or a launcher, is refused (platform::Error 75), as is a missing file
// (53). A file that no application of the desktop opens is platform::Error kErrorSinAplicacion;
// other failures of the desktop are platform::Error 5.
void abrirDocumento(const QString& ruta);
inline constexpr long kErrorSinAplicacion = 432;

// True when the desktop's associations (the applications folders of the XDG data folders and the
// user's mimeapps.list) name an application for the file's type.
bool hayAplicacionPara(const QString& ruta);

// From now on documents are handed to `apertura` instead of the desktop (tests record them); an
// empty function goes back to the desktop. The checks above still run first.
void usarApertura(std::function<void(const QString& ruta)> apertura);

// Opens a web or application link (https://, whatsapp://) with the program the desktop associates
// with its scheme; false when the desktop refuses it. Links to local files are refused: those go
// through abrirDocumento and its checks.
bool abrirEnlace(const QString& enlace);
// From now on links are handed to `apertura`, whose answer stands for the desktop's (tests record
// them); an empty function goes back to the desktop.
void usarAperturaEnlaces(std::function<bool(const QString& enlace)> apertura);

// True when the file would run a program if it were opened.
bool esEjecutable(const QString& ruta);

} // namespace platform::shell
