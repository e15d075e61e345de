#pragma once

// A window benchmark on its own SQLite database: the program's connection opened on it once the
// benchmarks are registered, and each window's time printed over its statements' time at the end.

#include "base_sqlite.h"
#include "core/globales.h"
#include "medicion.h"

#include <QApplication>
#include <cstdio>
#include <functional>
#include <initializer_list>

struct Razon {
    const char* texto;
    const Tiempo& ventana;
    const Tiempo& sentencias;
    double meta;
};

inline int correrSobreBase(int argc, char** argv, const std::function<BaseSqlite&()>& base,
                           std::initializer_list<Razon> razones) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    correr(argc, argv, [&base] {
        core::conexion.abrir(base().parametros());
        core::dialectosql = 0;
    });
    // The windows are left as they are: their unload would check a database this folder does not
    // describe.
    for (const Razon& r : razones)
        if (r.sentencias.promedio() > 0)
            std::printf("%s: %.2f (meta: %g o menos)\n", r.texto,
                        r.ventana.promedio() / r.sentencias.promedio(), r.meta);
    core::conexion.cerrar();
    return 0;
}
