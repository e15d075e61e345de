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

// Runs `vuelta` once per iteration of `estado`, adding its time to `tiempo`; a result it returns
// is kept from being optimised away.
template <class F> void medir(benchmark::State& estado, Tiempo& tiempo, F vuelta) {
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        if constexpr (std::is_void_v<decltype(vuelta())>)
            vuelta();
        else
            benchmark::DoNotOptimize(vuelta());
        tiempo.segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        ++tiempo.vueltas;
    }
}

// The same, with `preparar` run before each `vuelta` outside the measured time.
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
