// The practice picker's list of a 50,000-practice fee schedule ordered by name, against its
// statement run alone through the database layer (every row walked). On the embedded file and, with
// the test server (ORBELIA_PG_HOST and the other ORBELIA_PG_* variables), on PostgreSQL.
// Goal: the list within 2 times its statement alone.
#include "consultations/elegirprac.h"
#include "core/globales.h"
#include "medicion.h"
#include "platform/controles/grilla.h"
#include "platform/db/registros.h"
#include "support/programa_actualizado.h"

#include <QApplication>
#include <QRadioButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

using platform::db::Registros;

constexpr int kPracticas = 50000;

void llenarNomenclador() {
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Nomenclador]"));
    core::conexion.iniciarTransaccion();
    for (int i = 1; i <= kPracticas; ++i)
        core::conexion.ejecutar(
            QStringLiteral("INSERT INTO [Lista Nomenclador] (codigo, nombre) VALUES (?, ?)"),
            {QStringLiteral("%1").arg(i * 7919 % 1000003, 7, 10, QChar(u'0')),
             QStringLiteral("Práctica %1 de la especialidad %2").arg(i * 31 % kPracticas).arg(i % 40)});
    core::conexion.confirmarTransaccion();
}

struct Programa {
    QTemporaryDir carpeta;
    std::unique_ptr<prueba::BaseDePrueba> base;

    explicit Programa(prueba::MotorPrueba motor) {
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta.path().toUtf8());
        platform::dialogos::usarGuion();
        core::crearsetup();
        prueba::abrirBaseActual(motor, carpeta.path(), base);
        llenarNomenclador();
    }
};

int lista() {
    consultations::elegirprac& v = consultations::ventanaselegirprac(1);
    v.ordennombre->setChecked(true);
    v.listar();
    return v.lista->filas();
}

int lectura() {
    Registros rs(core::conexion,
                 QStringLiteral("SELECT id,codigo,nombre FROM [Lista Nomenclador] ORDER BY nombre"));
    int filas = 0;
    for (; !rs.fin(); rs.moverSiguiente()) {
        benchmark::DoNotOptimize(rs["id"].aTexto());
        benchmark::DoNotOptimize(rs["codigo"].aTexto());
        benchmark::DoNotOptimize(rs["nombre"].aTexto());
        ++filas;
    }
    return filas;
}

Tiempo listaTiempo[2], lecturaTiempo[2];

void correrEn(benchmark::State& estado, prueba::MotorPrueba motor, bool deLista) {
    if (motor == prueba::MotorPrueba::Postgres && std::getenv("ORBELIA_PG_HOST") == nullptr) {
        estado.SkipWithError("no test server");
        return;
    }
    Programa programa(motor);
    const int i = motor == prueba::MotorPrueba::Sqlite ? 0 : 1;
    if (deLista)
        medir(estado, listaTiempo[i], lista);
    else
        medir(estado, lecturaTiempo[i], lectura);
    consultations::ventanaselegirprac(1).descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    core::conexion.cerrar();
}

void BM_LecturaSqlite(benchmark::State& e) {
    correrEn(e, prueba::MotorPrueba::Sqlite, false);
}
void BM_ListaSqlite(benchmark::State& e) {
    correrEn(e, prueba::MotorPrueba::Sqlite, true);
}
void BM_LecturaPostgres(benchmark::State& e) {
    correrEn(e, prueba::MotorPrueba::Postgres, false);
}
void BM_ListaPostgres(benchmark::State& e) {
    correrEn(e, prueba::MotorPrueba::Postgres, true);
}

BENCHMARK(BM_LecturaSqlite)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ListaSqlite)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_LecturaPostgres)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ListaPostgres)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    correr(argc, argv, [] {});
    for (int i = 0; i < 2; ++i)
        if (lecturaTiempo[i].promedio() > 0)
            std::printf("%s: list %.1f ms, statement alone %.1f ms, ratio %.2f (goal 2)\n",
                        i ? "PostgreSQL" : "SQLite", listaTiempo[i].promedio() * 1000,
                        lecturaTiempo[i].promedio() * 1000,
                        listaTiempo[i].promedio() / lecturaTiempo[i].promedio());
    return 0;
}
