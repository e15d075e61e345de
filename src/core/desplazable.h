#pragma once

#include <QScrollArea>

namespace core {

// Puts `contenido` (the pages or fields of a window, which may be taller than the screen) into a
// scrolling area of `ventana`: the area asks for the contents' size where the screen has room and
// scrolls beyond it, so that the window's other rows (tabs, command buttons) stay in view.
QScrollArea* desplazable(QWidget& contenido, QWidget& ventana);

} // namespace core
