#pragma once

// A window's work against its statement run alone, on the embedded file and, with the test server
// (ORBELIA_PG_HOST and the other ORBELIA_PG_* variables), on PostgreSQL: each benchmark opens a
// program folder on the engine's current-schema database, fills it, and measures one of the two.

#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "medicion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "support/programa_actualizado.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>

struct DosMotores {
    std::function<void()> llenar;
    std::function<int()> obra; // the window's work
    std::function<int()> sola; // its statement alone
    std::function<void()> cerrar = [] {};
    Tiempo obraTiempo[2], solaTiempo[2];

    void correrEn(benchmark::State& estado, prueba::MotorPrueba motor, bool deObra) {
        if (motor == prueba::MotorPrueba::Postgres && std::getenv("ORBELIA_PG_HOST") == nullptr) {
            estado.SkipWithError("no test server");
            return;
        }
        QTemporaryDir carpeta;
        std::unique_ptr<prueba::BaseDePrueba> base;
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta.path().toUtf8());
        platform::dialogos::usarGuion();
        core::crearsetup();
        prueba::abrirBaseActual(motor, carpeta.path(), base);
        llenar();
        const int i = motor == prueba::MotorPrueba::Sqlite ? 0 : 1;
        if (deObra)
            medir(estado, obraTiempo[i], obra);
        else
            medir(estado, solaTiempo[i], sola);
        cerrar();
        core::conexion.cerrar();
    }

    // The four benchmarks, statement first on each engine.
    void registrar() {
        using prueba::MotorPrueba;
        for (const auto& [nombre, motor, deObra] : {std::tuple{"BM_SolaSqlite", MotorPrueba::Sqlite, false},
                                                    {"BM_ObraSqlite", MotorPrueba::Sqlite, true},
                                                    {"BM_SolaPostgres", MotorPrueba::Postgres, false},
                                                    {"BM_ObraPostgres", MotorPrueba::Postgres, true}})
            benchmark::RegisterBenchmark(
                nombre, [this, motor, deObra](benchmark::State& e) { correrEn(e, motor, deObra); })
                ->Unit(benchmark::kMillisecond)
                ->MinTime(2);
    }

    void informar(const char* obraNombre, const char* solaNombre, double meta) const {
        for (int i = 0; i < 2; ++i)
            if (solaTiempo[i].promedio() > 0)
                std::printf("%s: %s %.1f ms, %s %.1f ms, ratio %.2f (goal %g)\n", i ? "PostgreSQL" : "SQLite",
                            obraNombre, obraTiempo[i].promedio() * 1000, solaNombre,
                            solaTiempo[i].promedio() * 1000,
                            obraTiempo[i].promedio() / solaTiempo[i].promedio(), meta);
    }
};

// A statement run alone as a window reads it: every row walked, the named columns read as texts and
// as whole numbers. The rows read.
inline int leerFilas(const QString& sql, std::initializer_list<const char*> textos,
                     std::initializer_list<const char*> enteros = {}) {
    platform::db::Registros rs(core::conexion, sql);
    int filas = 0;
    for (; !rs.fin(); rs.moverSiguiente()) {
        for (const char* columna : textos)
            benchmark::DoNotOptimize(rs[columna].aTexto());
        for (const char* columna : enteros)
            benchmark::DoNotOptimize(rs[columna].aEntero());
        ++filas;
    }
    return filas;
}
