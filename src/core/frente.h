#pragma once

#include "core/ventanas.h"

class QMdiArea;
class QWidget;

// Which window is in front on the desktop: every window stays over the window that opened it and
// over the main window, the window that opened it comes back to the front when it goes, and the
// background of the work area stays below everything.
namespace core {

// The main window's work area from now on keeps each window's maximised or restored state, never
// gives the input to the background and sends a click on a disabled window to the window it waits on.
void cuidararea(QMdiArea& area);

// A window whose widget carries this property set to true stays below every other window of the
// work area and never takes the input.
inline constexpr char kSiempreDebajo[] = "siempreDebajo";

// The window that was in use when `ventana` was shown (or that opened it by disabling itself): the
// one brought back to the front when `ventana` goes.
QWidget* abridorde(const Ventana& ventana);
void asignarabridor(const Ventana& ventana, QWidget& abridor);

// The loaded, shown window that waits on `ventana` (it opened while `ventana` was disabled), or nullptr.
Ventana* esperando(const QWidget& ventana);

// Shows a window that is already open in front and gives it the input: its frame in the work area
// (restored when minimised) or, for a separate window, the window itself. A disabled window gives
// way to the window it waits on. A window hidden by its own code stays hidden.
void traeralfrente(QWidget& ventana);

} // namespace core
