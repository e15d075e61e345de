// Opening and walking a 200,000-row record list on PostgreSQL through Registros, against a raw
// libpq loop over the same query. Needs the test server (scripts/test-servers.sh): reads
// ORBELIA_PG_HOST, ORBELIA_PG_PORT, ORBELIA_PG_USER and ORBELIA_PG_PASSWORD.
#include "platform/db/registros.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <map>

using namespace platform::db;

namespace {

constexpr int kFilas = 200000;
const char* const kBase = "bench_registros";

QString entorno(const char* nombre) {
    return QString::fromLocal8Bit(std::getenv(nombre));
}

platform::db::ParametrosConexion cadena(const QString& base) {
    return platform::db::ParametrosConexion::sqlServer(
        entorno("ORBELIA_PG_HOST") + u'\\' + entorno("ORBELIA_PG_PORT"), base, entorno("ORBELIA_PG_USER"),
        entorno("ORBELIA_PG_PASSWORD"));
}

PGconn* conectarCrudo() {
    const QByteArray host = entorno("ORBELIA_PG_HOST").toUtf8(), puerto = entorno("ORBELIA_PG_PORT").toUtf8();
    const QByteArray usuario = entorno("ORBELIA_PG_USER").toUtf8(),
                     clave = entorno("ORBELIA_PG_PASSWORD").toUtf8();
    const char* claves[] = {"host", "port", "user", "password", "dbname", nullptr};
    const char* valores[] = {
        host.constData(), puerto.constData(), usuario.constData(), clave.constData(), kBase, nullptr};
    return PQconnectdbParams(claves, valores, 0);
}

void prepararBase() {
    Conexion maestra(cadena(QStringLiteral("master")));
    maestra.ejecutar(QStringLiteral("CREATE DATABASE [%1]").arg(QLatin1String(kBase)));
    Conexion cn(cadena(QLatin1String(kBase)));
    cn.ejecutar(QStringLiteral("CREATE TABLE [Filas] (id INT IDENTITY(1,1) PRIMARY KEY, nombre NVARCHAR(50), "
                               "numero INT, importe FLOAT, fecha DATETIME)"));
    PGconn* crudo = conectarCrudo();
    PQclear(PQexec(crudo,
                   "INSERT INTO filas (nombre, numero, importe, fecha) SELECT 'Paciente ' || i, i, i * 1.5, "
                   "timestamp '2024-01-01' + i * interval '1 minute' FROM generate_series(1, 200000) i"));
    PQfinish(crudo);
}

void eliminarBase() {
    Conexion maestra(cadena(QStringLiteral("master")));
    maestra.ejecutar(QStringLiteral("DROP DATABASE IF EXISTS [%1]").arg(QLatin1String(kBase)));
}

void recorrerRegistros(benchmark::State& estado) {
    Conexion cn(cadena(QLatin1String(kBase)));
    for (auto _ : estado) {
        Registros rs(cn, QStringLiteral("SELECT * FROM [Filas]"));
        long long suma = 0;
        for (rs.moverPrimero(); !rs.fin(); rs.moverSiguiente()) {
            suma += rs["numero"].aEntero();
            benchmark::DoNotOptimize(rs["nombre"].aTexto());
            benchmark::DoNotOptimize(rs["fecha"]);
        }
        if (rs.cantidad() != kFilas) estado.SkipWithError("row count");
        benchmark::DoNotOptimize(suma);
    }
}

void recorrerLibpq(benchmark::State& estado) {
    PGconn* cn = conectarCrudo();
    for (auto _ : estado) {
        PGresult* r = PQexec(cn, "SELECT * FROM filas");
        long long suma = 0;
        const int id = PQfnumber(r, "id"), numero = PQfnumber(r, "numero"), nombre = PQfnumber(r, "nombre");
        const int importe = PQfnumber(r, "importe"), fecha = PQfnumber(r, "fecha");
        for (int i = 0; i < PQntuples(r); ++i) {
            // every column converted, as a record list does
            suma += std::atoll(PQgetvalue(r, i, numero)) + std::atoll(PQgetvalue(r, i, id));
            benchmark::DoNotOptimize(std::strtod(PQgetvalue(r, i, importe), nullptr));
            benchmark::DoNotOptimize(QString::fromUtf8(PQgetvalue(r, i, nombre)));
            int a = 0, m = 0, d = 0, h = 0, n = 0, s = 0;
            std::sscanf(PQgetvalue(r, i, fecha), "%d-%d-%d %d:%d:%d", &a, &m, &d, &h, &n, &s);
            benchmark::DoNotOptimize(QDateTime(QDate(a, m, d), QTime(h, n, s)));
        }
        PQclear(r);
        benchmark::DoNotOptimize(suma);
    }
    PQfinish(cn);
}

BENCHMARK(recorrerRegistros)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(recorrerLibpq)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keeps each benchmark's time per iteration for the ratio printed at the end.
class Reportero : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            tiempos[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> tiempos;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (entorno("ORBELIA_PG_HOST").isEmpty()) {
        std::puts("ORBELIA_PG_HOST sin definir: inicie el servidor de pruebas (scripts/test-servers.sh).");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    eliminarBase();
    prepararBase();
    Reportero reportero;
    benchmark::RunSpecifiedBenchmarks(&reportero);
    eliminarBase();
    const double registros = reportero.tiempos["recorrerRegistros/iterations:3"];
    const double crudo = reportero.tiempos["recorrerLibpq/iterations:3"];
    if (crudo > 0) std::printf("Registros / libpq: %.2f (objetivo: 1.5 o menos)\n", registros / crudo);
    benchmark::Shutdown();
    return 0;
}
