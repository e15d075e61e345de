#pragma once

#include "platform/db/catalogo.h"
#include "platform/error.h"

#include <functional>

// Small builders shared by the database layer's tests.
namespace prueba {

inline platform::db::DefinicionColumna columna(const char* nombre, platform::db::TipoColumna tipo,
                                               int tamano = 0) {
    platform::db::DefinicionColumna c;
    c.nombre = QString::fromUtf8(nombre);
    c.tipo = tipo;
    c.tamano = tamano;
    return c;
}

inline platform::db::DefinicionColumna clave() {
    platform::db::DefinicionColumna c = columna("id", platform::db::TipoColumna::Integer);
    c.autoincremento = true;
    return c;
}

// The number of the error the action raised, 0 when it raised none.
inline long numeroDeError(const std::function<void()>& accion) {
    try {
        accion();
    } catch (const platform::Error& e) {
        return e.numero();
    }
    return 0;
}

} // namespace prueba
