#pragma once

#include "platform/camara.h"

#include <QPointer>
#include <QString>

class QWidget;

// The webcam capture window, shared by the patient photo and the attached-files webcam: one at a
// time in the whole program.
namespace core {

inline QPointer<platform::camara::VentanaCaptura> ventanacaptura;

// Creates the capture window over the whole of `caja`, in place of one that was open, connects the
// first capture device and previews it scaled, one picture every 15 ms. Without a device the
// window stays blank.
void iniciarcaptura(QWidget& caja);
// Grabs one frame through the system clipboard and saves it as a JPEG of quality 75 at `ruta`
// (guardarjpg reports a failure); then empties the clipboard and closes the capture window.
void capturarimagen(const QString& ruta);
// Disconnects and destroys the capture window, when there is one.
void cerrarcaptura();

} // namespace core
