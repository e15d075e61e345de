// The patient chooser's search over 500,000 patients, each with an order and two payments, listing
// 50,000 of them with their balances, against its statement run alone on the same connection.
// Goal: the search (statement and grid) within 2 times the statement alone.
#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "medicion.h"
#include "patients/elecpaci.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/memoria.h"
#include "programa_actualizado.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kPacientes = 500000;
constexpr int kListados = 50000;

struct Programa {
    QTemporaryDir carpeta;

    Programa() {
        abrirProgramaActualizado(carpeta);
        platform::db::enTransaccion(core::conexion, [] {
            for (int i = 1; i <= kPacientes; ++i) {
                const QString apellido = i % (kPacientes / kListados) == 0 ? QStringLiteral("Grupo")
                                                                           : QStringLiteral("Otro%1").arg(i);
                core::conexion.ejecutar(
                    QStringLiteral("INSERT INTO [Pacientes] (NroHC, Apellido, Nombres, DNI, "
                                   "TelCelular, pacienteinactivo) VALUES (?, ?, ?, ?, ?, 0)"),
                    {i, apellido, QStringLiteral("N%1").arg(i), QString::number(20000000 + i),
                     QStringLiteral("549351%1").arg(i)});
                core::conexion.ejecutar(
                    QStringLiteral(
                        "INSERT INTO [Pacientes Ordenes] (NroPaci, costo, cerrada) VALUES (?, ?, 0)"),
                    {i, 1000.0 + i % 100});
                for (const char* quien : {"P", "O"})
                    core::conexion.ejecutar(
                        QStringLiteral(
                            "INSERT INTO [Pacientes Pagos] (NroPaci, quien, importe) VALUES (?, ?, ?)"),
                        {i, QString::fromUtf8(quien), 100.0});
            }
        });
    }
};

Programa& programa() {
    static Programa p;
    return p;
}

patients::elecpaci& elector() {
    patients::elecpaci::modoelecpaci = 1;
    auto& v = core::ventana<patients::elecpaci>();
    v.apellidoredu->setText(QStringLiteral("Grupo"));
    return v;
}

Tiempo tiempoBusqueda, tiempoSentencia;

void BM_Busqueda(benchmark::State& estado) {
    auto& v = elector();
    medir(estado, tiempoBusqueda, [&] {
        v.abrir();
        return v.listapaci->filas();
    });
    estado.counters["filas"] = v.listapaci->filas() - 1;
}

void BM_SentenciaSola(benchmark::State& estado) {
    const QString sql = elector().sentenciabusqueda();
    medir(estado, tiempoSentencia, [&] { return platform::db::Registros(core::conexion, sql).cantidad(); });
}

BENCHMARK(BM_Busqueda)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SentenciaSola)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    platform::ajustarMemoria();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    correr(argc, argv, [] { programa(); });
    if (tiempoSentencia.promedio() > 0)
        std::printf("Búsqueda del elector / sentencia sola: %.2f (meta: 2 o menos)\n",
                    tiempoBusqueda.promedio() / tiempoSentencia.promedio());
    core::conexion.cerrar();
    return 0;
}
