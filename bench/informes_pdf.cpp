// A 1,000-line list rendered to PDF; reports the time per page.

#include "platform/informes/informe.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace platform::informes;

namespace {

const char* const kDiseno = R"({
  "papel": "A4",
  "secciones": [
    {"tipo": "encabezadoPagina", "alto": 400, "campos": [
      {"tipo": "texto", "campo": "Imprimir.impri1", "x": 0, "y": 0, "ancho": 9600, "alto": 400, "negrita": true}]},
    {"tipo": "detalle", "alto": 280, "campos": [
      {"tipo": "texto", "campo": "impri1", "x": 0, "y": 0, "ancho": 3000, "alto": 280},
      {"tipo": "texto", "campo": "impri2", "x": 3100, "y": 0, "ancho": 3000, "alto": 280},
      {"tipo": "texto", "campo": "impri20", "x": 6200, "y": 0, "ancho": 1500, "alto": 280},
      {"tipo": "texto", "campo": "imprinume1", "x": 7800, "y": 0, "ancho": 1800, "alto": 280,
       "decimales": 2, "alineacion": "derecha"}]},
    {"tipo": "piePagina", "alto": 300, "campos": [
      {"tipo": "texto", "texto": "Página {pagina} de {paginas}", "x": 0, "y": 0, "ancho": 9600, "alto": 300,
       "alineacion": "derecha"}]}]})";

std::vector<Fila> lineas(int cantidad) {
    std::vector<Fila> filas;
    for (int i = 0; i < cantidad; ++i)
        filas.push_back({{"nrohc", 0},
                         {"impri1", QStringLiteral("Paciente número %1").arg(i)},
                         {"impri2", QStringLiteral("Cobertura %1").arg(i % 17)},
                         {"impri20", QStringLiteral("%1").arg(cantidad - i, 5, 10, QChar('0'))},
                         {"imprinume1", i * 123.45}});
    return filas;
}

void BM_ListaAPdf(benchmark::State& estado) {
    QTemporaryDir carpeta;
    QFile diseno(carpeta.filePath("lista.json"));
    diseno.open(QIODevice::WriteOnly);
    diseno.write(kDiseno);
    diseno.close();
    Informe informe("lista", carpeta.path());
    informe.usarDatos(std::make_shared<DatosEnMemoria>(Fila{{"impri1", "LISTADO"}}, lineas(1000)));
    informe.fijarSeleccion("{Imprimir2.nrohc} = 0");
    informe.ordenarPor("impri20");
    const int paginas = informe.componer()->paginas();
    for (auto _ : estado)
        informe.exportarPdf(carpeta.filePath("lista.pdf"));
    estado.counters["paginas"] = paginas;
    estado.counters["s_por_pagina"] = benchmark::Counter(
        paginas, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ListaAPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
