#pragma once

#include <QPixmap>
#include <QString>
#include <exception>

// The patient's photo: one picture file per patient under the data folder, "Imagenes/Fotos/Foto"
// followed by the patient number, without extension, in whatever picture format it was stored.
namespace patients {

// The photo file of the patient of that number (the `HC` caption, trimmed).
QString rutafoto(const QString& hc);
// Creates "Imagenes" and then "Imagenes/Fotos" under the data folder when missing; a failure
// throws the error the message shows.
void crearcarpetasfotos();
// The same for "Imagenes" and then "Imagenes/" + `subcarpeta`.
void crearcarpetasimagenes(const QString& subcarpeta);
// Copies `origen` byte for byte over the photo file `destino`.
void copiarfoto(const QString& origen, const QString& destino);
// The picture of the file, recognised by its content; a file that holds none throws.
QPixmap cargarfoto(const QString& ruta);

// The message of a failure while storing a photo.
QString textoerrorfoto(const std::exception& error);

} // namespace patients
