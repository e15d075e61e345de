#pragma once

#include "platform/error.h"

#include <QColor>

namespace platform::controles {

// General: numbers to the right, other text to the left.
enum class Alineacion { General, Izquierda, Centro, Derecha };

// Sizes that the windows give in twips: 15 to the pixel.
constexpr int twipsPorPixel = 15;
constexpr int aPixeles(int twips) {
    return twips / twipsPorPixel;
}
constexpr int aTwips(int pixeles) {
    return pixeles * twipsPorPixel;
}

// Colours as the windows write them: red in the low byte, green in the middle one, blue in the high one.
QColor colorDesdeValor(long valor);
long valorDeColor(const QColor& color);

// The errors the original controls reported on misuse, with their numbers.
[[noreturn]] void errorIndice();           // 381, a row, column or entry that does not exist
[[noreturn]] void errorIndiceColeccion();  // 35600, a node or picture number that does not exist
[[noreturn]] void errorClaveInexistente(); // 35601
[[noreturn]] void errorClaveRepetida();    // 35602
[[noreturn]] void errorValorPropiedad();   // 380, a value the property does not take

// 381 unless 0 <= indice < cantidad.
void verificarIndice(int indice, int cantidad);

} // namespace platform::controles
