#pragma once

#include "core/globales.h"
#include "platform/db/conexion.h"

#include <QThread>
#include <atomic>
#include <functional>
#include <set>
#include <string>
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

// Two workstations, each on a connection of its own, call `numerar` `porPuesto` times at the same
// time; what each got, and each one's failure text ("" when none).
struct NumerosDeDosPuestos {
    std::vector<std::int32_t> numeros[2];
    std::string fallas[2];
    std::set<std::int32_t> distintos() const {
        std::set<std::int32_t> todos(numeros[0].begin(), numeros[0].end());
        todos.insert(numeros[1].begin(), numeros[1].end());
        return todos;
    }
};

inline NumerosDeDosPuestos
numerarDesdeDosPuestos(int porPuesto,
                       const std::function<std::int32_t(platform::db::Conexion&, int puesto)>& numerar) {
    const platform::db::ParametrosConexion parametros = core::conexion.parametros();
    NumerosDeDosPuestos r;
    auto trabajar = [&](int n) {
        try {
            platform::db::Conexion cn(parametros);
            for (int i = 0; i < porPuesto; ++i)
                r.numeros[n].push_back(numerar(cn, n));
        } catch (const std::exception& e) {
            r.fallas[n] = e.what();
        }
    };
    std::thread uno(trabajar, 0);
    std::thread dos(trabajar, 1);
    uno.join();
    dos.join();
    return r;
}

} // namespace prueba
