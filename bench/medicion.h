#pragma once

// The time a benchmark's own loop spends in its measured work, kept apart so that two benchmarks
// of one run can be compared as a ratio at the end.

#include <benchmark/benchmark.h>
#include <chrono>
#include <type_traits>

struct Tiempo {
    double segundos = 0;
    long long vueltas = 0;
    double promedio() const { return vueltas ? segundos / double(vueltas) : 0; }
};

// Runs `vuelta` once per iteration of `estado`, with `preparar` before each outside the measured
// time, adding its time to `tiempo`; a result it returns is kept from being optimised away.
template <class P, class F> void medir(benchmark::State& estado, Tiempo& tiempo, P preparar, F vuelta) {
    for (auto _ : estado) {
        preparar();
        const auto inicio = std::chrono::steady_clock::now();
        if constexpr (std::is_void_v<decltype(vuelta())>)
            vuelta();
        else
            benchmark::DoNotOptimize(vuelta());
        tiempo.segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        ++tiempo.vueltas;
    }
}

// The same with nothing to prepare.
template <class F> void medir(benchmark::State& estado, Tiempo& tiempo, F vuelta) {
    medir(
        estado, tiempo, [] {}, vuelta);
}

// Runs the benchmarks the command line names, after `preparar` has built what they share.
template <class P> void correr(int& argc, char** argv, P preparar) {
    benchmark::Initialize(&argc, argv);
    preparar();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
