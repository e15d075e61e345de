#pragma once

#include "core/globales.h"
#include "platform/db/conexion.h"

#include <QThread>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace prueba {

// Another workstation runs `escribir` in a transaction that it commits 700 ms later, while this
// one runs `accion`: a write of this workstation meets the other's uncommitted ones.
inline void mientrasOtroPuestoEscribe(const std::function<void(platform::db::Conexion&)>& escribir,
                                      const std::function<void()>& accion) {
    platform::db::Conexion otro(core::conexion.parametros());
    std::atomic<bool> escrito = false;
    std::thread puesto([&] {
        otro.iniciarTransaccion();
        escribir(otro);
        escrito = true;
        QThread::msleep(700);
        otro.confirmarTransaccion();
    });
    while (!escrito)
        QThread::msleep(10);
    accion();
    puesto.join();
    otro.cerrar();
}

inline void mientrasOtroPuestoEscribe(const QString& sentencia,
                                      const std::vector<platform::db::Valor>& valores,
                                      const std::function<void()>& accion) {
    mientrasOtroPuestoEscribe([&](platform::db::Conexion& otro) { otro.ejecutar(sentencia, valores); },
                              accion);
}

} // namespace prueba
