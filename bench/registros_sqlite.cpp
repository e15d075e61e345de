// Opening and walking a 200,000-row record list against a raw sqlite3 loop over the same query.
// Goal: Registros within 1.5 times the raw loop.
#include "platform/db/archivo_sqlite.h"
#include "platform/db/registros.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>

using namespace platform::db;

namespace {

constexpr int kFilas = 200000;
const QString kConsulta = QStringLiteral("SELECT * FROM [Pacientes] ORDER BY id");

struct Base {
    QTemporaryDir carpeta;
    QString archivo = carpeta.filePath(QStringLiteral("Datos.mdb"));

    Base() {
        crearBaseVacia(archivo);
        Conexion cn(cadena());
        DefinicionColumna id{QStringLiteral("id"), TipoColumna::Integer, 0, {}, true, true, true};
        cn.catalogo().crearTabla({QStringLiteral("Pacientes"),
                                  {id,
                                   {QStringLiteral("nombre"), TipoColumna::VarWChar, 50},
                                   {QStringLiteral("edad"), TipoColumna::SmallInt},
                                   {QStringLiteral("alta"), TipoColumna::Date},
                                   {QStringLiteral("saldo"), TipoColumna::Double},
                                   {QStringLiteral("activo"), TipoColumna::Boolean}},
                                  {}});
        cn.iniciarTransaccion();
        for (int i = 0; i < kFilas; ++i)
            cn.ejecutar(
                QStringLiteral("INSERT INTO [Pacientes] (nombre, edad, alta, saldo, activo) VALUES (?, ?, ?, "
                               "?, ?)"),
                {QStringLiteral("Paciente número %1").arg(i), i % 90,
                 QDateTime(QDate(2020, 1, 1).addDays(i % 1000), QTime(9, 30)), i * 1.25, i % 2 == 0});
        cn.confirmarTransaccion();
    }
    QString cadena() const {
        return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + archivo;
    }
};

Base& base() {
    static Base b;
    return b;
}

struct Tiempo {
    double segundos = 0;
    long long vueltas = 0;
    double promedio() const { return vueltas ? segundos / double(vueltas) : 0; }
};
Tiempo tiempoRegistros, tiempoCrudo;

void medir(benchmark::State& estado, Tiempo& tiempo, const std::function<long long()>& vuelta) {
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(vuelta());
        tiempo.segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        ++tiempo.vueltas;
    }
}

void BM_Registros(benchmark::State& estado) {
    Conexion cn(base().cadena());
    medir(estado, tiempoRegistros, [&] {
        Registros rs(cn, kConsulta);
        long long suma = rs.cantidad();
        for (rs.moverPrimero(); !rs.fin(); rs.moverSiguiente()) {
            suma += rs["id"].aEntero() + rs["edad"].aEntero() + rs["activo"].aEntero();
            suma += rs["nombre"].aTexto().size() + rs["alta"].aFecha().date().day();
            suma += static_cast<long long>(rs["saldo"].aDoble());
        }
        return suma;
    });
}

// Opening alone: how much of the walk is the read of every row.
void BM_RegistrosSoloAbrir(benchmark::State& estado) {
    Conexion cn(base().cadena());
    Tiempo descartado;
    medir(estado, descartado, [&] { return Registros(cn, kConsulta).cantidad(); });
}

void BM_SqliteCrudo(benchmark::State& estado) {
    Conexion cn(base().cadena()); // holds the same shared lock as the other side
    sqlite3* db = nullptr;
    sqlite3_open_v2(base().archivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    medir(estado, tiempoCrudo, [&] {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM [Pacientes] ORDER BY id", -1, &stmt, nullptr);
        long long suma = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            suma += sqlite3_column_int64(stmt, 0) + sqlite3_column_int64(stmt, 2);
            suma += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                                      sqlite3_column_bytes(stmt, 1))
                        .size();
            const auto alta = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3));
            suma += (alta[8] - '0') * 10 + (alta[9] - '0');
            suma += static_cast<long long>(sqlite3_column_double(stmt, 4));
            suma += sqlite3_column_int64(stmt, 5);
        }
        sqlite3_finalize(stmt);
        return suma;
    });
    sqlite3_close(db);
}

BENCHMARK(BM_Registros)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegistrosSoloAbrir)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteCrudo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    base();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (tiempoCrudo.promedio() > 0)
        std::printf("Registros / sqlite3 crudo: %.2f (meta: 1.5 o menos)\n",
                    tiempoRegistros.promedio() / tiempoCrudo.promedio());
    return 0;
}
