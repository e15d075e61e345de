#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <array>

class QAbstractButton;

namespace patients {

// The module buttons of the patient window that a shortcut code (1 to 44) stands for, with the
// texts the shortcut configuration window lists them by. The position is the code; code 0 is no
// shortcut.
struct AccesoDirecto {
    const char* boton;  // the module button of `pacientes`
    int indice;         // its index in the `sistemas` or `examenes` array; -1 for a single button
    const char* rotulo; // the module button's design caption
    const char* ayuda;  // its tooltip, empty where it has none
    const char* opcion; // the item of the configuration window's lists
};

inline constexpr int kCodigosAcceso = 45;
const std::array<AccesoDirecto, kCodigosAcceso>& catalogoaccesos();

// A shortcut code as stored (null or not a number is 0); codes outside 0 to 44 come back as they
// are, since only the binding decides what they do.
bool codigovalido(int codigo);

// The colour shown transparent in the module buttons' pictures.
QColor colormascara();
// The picture of the module button of that code, its mask colour made transparent; a null icon for
// code 0 and codes outside the catalogue.
QIcon imagenacceso(int codigo);
// The button picture `archivo` of assets/botones, its mask colour transparent; none when missing.
QIcon imagenboton(const QString& archivo);

// What a binding copies from a module button: caption, picture, tooltip and mask colour, the last
// kept as the button's property "colormascara".
void copiarboton(const QAbstractButton& desde, QAbstractButton& hacia);
// A button with no binding: "Sin Definir", no picture, no tooltip, disabled; the mask colour stays.
void vaciarboton(QAbstractButton& boton);
// Gives a module button its picture and mask colour.
void ponerimagen(QAbstractButton& boton, int codigo);

} // namespace patients
