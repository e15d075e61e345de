#include "red/red.h"

#include "red/accesored.h"

namespace red {

void registrarVentanas() {
    core::registrarVentana(QString::fromUtf8(accesored::nombreVentana), [] { return new accesored; });
}

} // namespace red
