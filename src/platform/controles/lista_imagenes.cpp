#include "platform/controles/lista_imagenes.h"

#include "platform/controles/comun.h"

#include <algorithm>

namespace platform::controles {

int ListaImagenes::agregar(const QString& clave, const QPixmap& imagen) {
    if (!clave.isEmpty() && contiene(clave)) errorClaveRepetida();
    imagenes_.emplace_back(clave, imagen);
    return cantidad();
}

const QPixmap& ListaImagenes::imagen(const QString& clave) const {
    const auto encontrada =
        std::find_if(imagenes_.begin(), imagenes_.end(), [&](const auto& par) { return par.first == clave; });
    if (clave.isEmpty() || encontrada == imagenes_.end()) errorClaveInexistente();
    return encontrada->second;
}

const QPixmap& ListaImagenes::imagen(int numero) const {
    if (numero < 1 || numero > cantidad()) errorIndiceColeccion();
    return imagenes_[numero - 1].second;
}

bool ListaImagenes::contiene(const QString& clave) const {
    return std::any_of(imagenes_.begin(), imagenes_.end(),
                       [&](const auto& par) { return par.first == clave; });
}

} // namespace platform::controles
