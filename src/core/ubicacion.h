#pragma once

#include "core/ventanas.h"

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
// Places a loaded window by that rule, on the current screen.
void centrarventana(Ventana& ventana, double margenancho = 0);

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
