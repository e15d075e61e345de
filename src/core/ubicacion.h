#pragma once

#include "core/ventanas.h"

class QPixmap;
class QScreen;
class QSize;
class QWidget;

namespace core {

// Where the openers place a window, in twips: centred on the screen with 2300 (`margenalto`) kept
// for the frame's bars, and `margenancho` taken off the width; at 0 when it does not fit.
struct Posicion {
    double arriba;
    double izquierda;
};
Posicion posicioncentrada(double alto, double ancho, double altopantalla, double anchopantalla,
                          double margenalto = 2300, double margenancho = 0);
// Places a loaded window by that rule, on the screen that holds the main window, at least at the
// size its controls need and kept where it can be reached.
void centrarventana(Ventana& ventana, double margenancho = 0);

// The screen that holds the main window; the primary one before there is a main window.
QScreen& pantallaprincipal();
// Gives a window what its controls need: a window with a layout at least the layout's minimum size,
// which it then cannot be shrunk below; a window placed by hand keeps its design size. Its frame in
// the work area grows with it.
void ajustaralminimo(Ventana& ventana);
// A picture made smaller, keeping its proportions, where it and `resto` (the rest of its window
// around it) would not fit in the work area, or on the screen while the work area is not shown.
QPixmap imagenquecabe(const QPixmap& imagen, const QSize& resto);
// Moves a frame back inside its work area, or a window back on its screen, where it sticks out;
// one larger than the room left goes to the top or left edge.
void mantenervisible(QWidget& marco);

// The frame that moves a window: its work-area frame for a child window, else the window.
QWidget& marcoDe(Ventana& ventana);
// Moves a frame to a place in twips and remembers it, for a work area that is not shown yet.
void ubicar(QWidget& marco, const Posicion& posicion);
inline constexpr char kPosicionFijada[] = "posicionfijada";

// The busy mouse pointer, put back on every way out.
class PunteroOcupado {
public:
    PunteroOcupado();
    ~PunteroOcupado();
    PunteroOcupado(const PunteroOcupado&) = delete;
    PunteroOcupado& operator=(const PunteroOcupado&) = delete;
};

} // namespace core
