// The patient listing of 18,000 pregnant patients among 500,000, each with an open pregnancy,
// sorted by birth date (listing statement, grid filled cell by cell, sort), against its statement
// run alone through the database layer. Goal: the listing within 2 times the statement.
#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "medicion.h"
#include "patients/listados.h"
#include "platform/db/conexion.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/memoria.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <string>

using namespace platform::db;

namespace {

constexpr int kPacientes = 500000;
constexpr int kEmbarazadas = 18000;

// A yes/no column's text by its truth: any non-zero number is true.
int compararBooleanos(void*, int largoA, const void* a, int largoB, const void* b) {
    const auto verdad = [](int largo, const void* texto) {
        return std::strtod(std::string(static_cast<const char*>(texto), std::size_t(largo)).c_str(),
                           nullptr) != 0;
    };
    return int(verdad(largoA, a)) - int(verdad(largoB, b));
}

struct Base {
    QTemporaryDir carpeta;

    Base() {
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta.path().toUtf8());
        const QString archivo = carpeta.filePath(QStringLiteral("Datos.mdb"));
        QFile::copy(QStringLiteral(ORBELIA_BASE_ACTUALIZADA), archivo);
        cargar(archivo);
        core::crearsetup();
        core::dialectosql = 0;
        core::concatenadorsql = QStringLiteral("&");
        core::conexion = Conexion(ParametrosConexion::jet(archivo));
    }

    // The rows straight into the file, as the layer stores them (dates as ISO text, yes/no as
    // -1 and 0): loading them one statement at a time would take longer than the measure.
    static void cargar(const QString& archivo) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(archivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // The collations and functions the schema's rules use, as the layer registers them.
        registrarFuncionesJet(db);
        sqlite3_create_collation(db, "BOOLEANO", SQLITE_UTF8, nullptr, compararBooleanos);
        const QByteArray sql =
            QStringLiteral(
                "BEGIN;"
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO Pacientes "
                "(NroHC,Apellido,Nombres,FeNac,DNI,Domicilio,Tel,TelCelular,Email,idcobertura,"
                "NroOS,UltimaCons,Embarazo,pacienteinactivo,sexo) "
                "SELECT i, 'Apellido' || (i * 7919 % %1), 'Nombre', date('1940-01-01', '+' || (i * 37 % "
                "29000) || "
                "' days') || ' 00:00:00', 20000000 + i, 'Calle ' || i, '4444-' || i, '11-5555-' || i, 'p' || "
                "i || "
                "'@correo.com', -1, 'OS-' || i, date('2020-01-01', '+' || (i % 1500) || ' days') || ' "
                "00:00:00', "
                "CASE WHEN i % %2 = 0 AND i / %2 <= %3 THEN -1 ELSE 0 END, 0, 0 FROM n;"
                "INSERT INTO [Pacientes Embarazos] (NroPaci,NroEmba,FinEmba,fppeco,FUM) "
                "SELECT NroHC, 1, 0, date('2026-01-01', '+' || (NroHC % 200) || ' days') || ' 00:00:00', "
                "date('2025-04-01', '+' || (NroHC % 200) || ' days') || ' 00:00:00' FROM Pacientes WHERE "
                "Embarazo = -1;"
                "COMMIT;")
                .arg(kPacientes)
                .arg(kPacientes / kEmbarazadas)
                .arg(kEmbarazadas)
                .toUtf8();
        char* error = nullptr;
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n", error);
            sqlite3_free(error);
        }
        sqlite3_close(db);
    }
};

Base& base() {
    static Base b;
    return b;
}

patients::FiltrosListado embarazadas() {
    patients::FiltrosListado f;
    f.embarazo = patients::FiltrosListado::Embarazo::Si;
    return f;
}

Tiempo tiempoListado, tiempoSentencia;

void BM_Listado(benchmark::State& estado) {
    base();
    patients::listados ventana;
    ventana.embasi->blockSignals(true);
    ventana.embasi->setChecked(true);
    ventana.embasi->blockSignals(false);
    patients::listados::columnaordenlistado = 4;
    medir(estado, tiempoListado, [&] {
        ventana.listarlistado();
        ventana.ordenarlistado();
        return ventana.lista->filas();
    });
    estado.counters["filas"] = ventana.lista->filas() - 1;
}

void BM_SentenciaSola(benchmark::State& estado) {
    base();
    const QString sql =
        patients::sentencialistado(embarazadas(), 0, QStringLiteral("&"), false, QDate::currentDate());
    medir(estado, tiempoSentencia, [&] {
        Registros rs(core::conexion, sql);
        return rs.cantidad();
    });
}

BENCHMARK(BM_Listado)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SentenciaSola)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    platform::ajustarMemoria();
    platform::dialogos::usarGuion();
    benchmark::Initialize(&argc, argv);
    base();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (tiempoSentencia.promedio() > 0)
        std::printf("Listado / sentencia sola: %.2f (meta: 2 o menos)\n",
                    tiempoListado.promedio() / tiempoSentencia.promedio());
    core::conexion.cerrar();
    return 0;
}
