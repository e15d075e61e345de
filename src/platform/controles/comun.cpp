#include "platform/controles/comun.h"

namespace platform::controles {

QColor colorDesdeValor(long valor) {
    return QColor(int(valor & 0xFF), int((valor >> 8) & 0xFF), int((valor >> 16) & 0xFF));
}

long valorDeColor(const QColor& color) {
    return long(color.red()) | long(color.green()) << 8 | long(color.blue()) << 16;
}

void errorIndice() {
    throw Error(381, QStringLiteral("Subíndice fuera del intervalo"));
}
void errorIndiceColeccion() {
    throw Error(35600, QStringLiteral("Índice fuera de los límites"));
}
void errorClaveInexistente() {
    throw Error(35601, QStringLiteral("No se encontró el elemento"));
}
void errorClaveRepetida() {
    throw Error(35602, QStringLiteral("La clave no es única en la colección"));
}
void errorValorPropiedad() {
    throw Error(380, QStringLiteral("Valor de propiedad no válido"));
}

void verificarIndice(int indice, int cantidad) {
    if (indice < 0 || indice >= cantidad) errorIndice();
}

} // namespace platform::controles
