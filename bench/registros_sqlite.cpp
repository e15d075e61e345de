// Opening and walking a 200,000-row record list against a raw sqlite3 loop over the same query.
// Goal: Registros within 1.5 times the raw loop. Both sides read every column into its natural
// value; a date as the wall-clock value the layer keeps, since a QDateTime in local time costs a
// time-zone lookup that BM_RegistrosConQDateTime shows apart.
#include "base_sqlite.h"
#include "medicion.h"
#include "platform/db/registros.h"
#include "platform/memoria.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>

using namespace platform::db;

namespace {

constexpr int kFilas = 200000;
const QString kConsulta = QStringLiteral("SELECT * FROM [Pacientes] ORDER BY id");

BaseSqlite& base() {
    static BaseSqlite b([](Conexion& cn) {
        cn.catalogo().crearTabla({QStringLiteral("Pacientes"),
                                  {columnaId(),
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
    });
    return b;
}

Tiempo tiempoRegistros, tiempoCrudo;

long long recorrer(Conexion& cn, const std::function<int(const Valor&)>& diaDe) {
    Registros rs(cn, kConsulta);
    long long suma = rs.cantidad();
    for (rs.moverPrimero(); !rs.fin(); rs.moverSiguiente()) {
        suma += rs["id"].aEntero() + rs["edad"].aEntero() + rs["activo"].aEntero();
        suma += rs["nombre"].aTexto().size() + diaDe(rs["alta"]);
        suma += static_cast<long long>(rs["saldo"].aDoble());
    }
    return suma;
}

void BM_Registros(benchmark::State& estado) {
    Conexion cn(base().parametros());
    medir(estado, tiempoRegistros,
          [&] { return recorrer(cn, [](const Valor& v) { return v.aFechaReloj().dia.day(); }); });
}

// The same walk building a QDateTime per row: outside the ratio, to show what that lookup costs.
void BM_RegistrosConQDateTime(benchmark::State& estado) {
    Conexion cn(base().parametros());
    Tiempo descartado;
    medir(estado, descartado,
          [&] { return recorrer(cn, [](const Valor& v) { return v.aFecha().date().day(); }); });
}

// Opening alone: how much of the walk is the read of every row.
void BM_RegistrosSoloAbrir(benchmark::State& estado) {
    Conexion cn(base().parametros());
    Tiempo descartado;
    medir(estado, descartado, [&] { return Registros(cn, kConsulta).cantidad(); });
}

const char* texto(sqlite3_stmt* stmt, int columna) {
    return reinterpret_cast<const char*>(sqlite3_column_text(stmt, columna));
}

void BM_SqliteCrudo(benchmark::State& estado) {
    Conexion cn(base().parametros()); // holds the same shared lock as the other side
    sqlite3* db = nullptr;
    sqlite3_open_v2(base().archivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    medir(estado, tiempoCrudo, [&] {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM [Pacientes] ORDER BY id", -1, &stmt, nullptr);
        long long suma = 0;
        // A fair baseline: every column of every row read into its natural C++ value, the date
        // parsed into the same wall-clock form the layer stores.
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const std::int64_t id = sqlite3_column_int64(stmt, 0);
            const QString nombre = QString::fromUtf8(texto(stmt, 1), sqlite3_column_bytes(stmt, 1));
            const std::int64_t edad = sqlite3_column_int64(stmt, 2);
            const auto alta =
                fechaIso(std::string_view(texto(stmt, 3), std::size_t(sqlite3_column_bytes(stmt, 3))));
            const double saldo = sqlite3_column_double(stmt, 4);
            const std::int64_t activo = sqlite3_column_int64(stmt, 5);
            suma += id + edad + activo + nombre.size() + (alta ? alta->dia.day() : 0);
            suma += static_cast<long long>(saldo);
        }
        sqlite3_finalize(stmt);
        return suma;
    });
    sqlite3_close(db);
}

BENCHMARK(BM_Registros)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegistrosConQDateTime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegistrosSoloAbrir)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteCrudo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    platform::ajustarMemoria(); // as the programs do at start
    correr(argc, argv, [] { base(); });
    if (tiempoCrudo.promedio() > 0)
        std::printf("Registros / sqlite3 crudo: %.2f (meta: 1.5 o menos)\n",
                    tiempoRegistros.promedio() / tiempoCrudo.promedio());
    return 0;
}
