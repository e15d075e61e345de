#pragma once

// A window's work against its statements run alone, on one program built once for both engines: a
// `Programa` whose `postgres` is set when the test server is announced and whose `usar(servidorPg)`
// puts the program's connection on one engine. Registers the four benchmarks (the work, then the
// statements, on SQLite and then PostgreSQL) and prints each engine's ratio at the end.

#include "medicion.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <string>

template <class Programa> struct ObraFrenteASentencias {
    Programa& (*programa)();
    const char* texto; // what the ratio is of, as printed
    double meta;
    int vueltas;
    std::function<void(benchmark::State&, Tiempo&)> obra; // measures the work and sets its counters
    std::function<long long()> sentencias;
    Tiempo obraTiempo[2], solasTiempo[2];

    void registrar(const char* nombreObra) {
        for (const bool servidorPg : {false, true}) {
            const std::string motor = servidorPg ? "Postgres" : "Sqlite";
            for (const bool deObra : {true, false})
                benchmark::RegisterBenchmark(
                    (std::string("BM_") + (deObra ? nombreObra : "Sentencias") + motor).c_str(),
                    [this, servidorPg, deObra](benchmark::State& estado) {
                        if (servidorPg && !programa().postgres)
                            return estado.SkipWithError("sin servidor de prueba");
                        programa().usar(servidorPg);
                        Tiempo& tiempo = deObra ? obraTiempo[servidorPg] : solasTiempo[servidorPg];
                        if (deObra)
                            obra(estado, tiempo);
                        else
                            medir(estado, tiempo, sentencias);
                    })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(vueltas);
        }
    }

    void informar() const {
        for (const bool servidorPg : {false, true})
            if (solasTiempo[servidorPg].promedio() > 0)
                std::printf("%s / sus sentencias, %s: %.2f (meta: %g o menos)\n", texto,
                            servidorPg ? "postgres" : "sqlite",
                            obraTiempo[servidorPg].promedio() / solasTiempo[servidorPg].promedio(), meta);
    }
};
