// One clean-up pass of the document numbers over 500,000 patients (read every row, rewrite each
// in one transaction) against the same reads and updates run straight on sqlite3.
// Goal: the pass within 2 times the raw loop.
#include "base_sqlite.h"
#include "config/limpieza.h"
#include "medicion.h"
#include "platform/db/conexion.h"
#include "platform/memoria.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

using namespace platform::db;

namespace {

constexpr int kFilas = 500000;

BaseSqlite& base() {
    static BaseSqlite b([](Conexion& cn) {
        cn.catalogo().crearTabla({QStringLiteral("Pacientes"),
                                  {columnaId(),
                                   {QStringLiteral("NroHC"), TipoColumna::Integer},
                                   {QStringLiteral("DNI"), TipoColumna::VarWChar, 15},
                                   {QStringLiteral("TelCelular"), TipoColumna::VarWChar, 30}},
                                  {}});
        cn.iniciarTransaccion();
        for (int i = 0; i < kFilas; ++i)
            cn.ejecutar(QStringLiteral("INSERT INTO [Pacientes] (NroHC, DNI, TelCelular) VALUES (?, ?, ?)"),
                        {i + 1, QStringLiteral(" %1.%2 ").arg(i / 1000).arg(i % 1000, 3, 10, QChar(u'0')),
                         QStringLiteral("549351%1").arg(i)});
        cn.confirmarTransaccion();
    });
    return b;
}

Tiempo tiempoPasada, tiempoCrudo;

void BM_PasadaLimpieza(benchmark::State& estado) {
    Conexion cn(base().parametros());
    medir(estado, tiempoPasada, [&] {
        config::limpiarpacientes(cn, QStringLiteral("SELECT id,DNI FROM [Pacientes]"), QStringLiteral("DNI"),
                                 config::sinpuntos);
    });
}

void BM_SqliteCrudo(benchmark::State& estado) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(base().archivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    medir(estado, tiempoCrudo, [&] {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        std::vector<std::pair<std::int64_t, QString>> filas;
        sqlite3_stmt* leer = nullptr;
        sqlite3_prepare_v2(db, "SELECT id,DNI FROM [Pacientes]", -1, &leer, nullptr);
        while (sqlite3_step(leer) == SQLITE_ROW) {
            const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(leer, 1));
            if (!texto) continue;
            filas.emplace_back(sqlite3_column_int64(leer, 0),
                               QString::fromUtf8(texto, sqlite3_column_bytes(leer, 1)));
        }
        sqlite3_finalize(leer);
        sqlite3_stmt* escribir = nullptr;
        sqlite3_prepare_v2(db, "UPDATE [Pacientes] SET DNI = ? WHERE id = ?", -1, &escribir, nullptr);
        for (const auto& [id, texto] : filas) {
            if (texto.isEmpty()) continue;
            const QByteArray nuevo = config::sinpuntos(texto.trimmed()).toUtf8();
            sqlite3_bind_text(escribir, 1, nuevo.constData(), int(nuevo.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(escribir, 2, id);
            sqlite3_step(escribir);
            sqlite3_reset(escribir);
        }
        sqlite3_finalize(escribir);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    });
    sqlite3_close(db);
}

BENCHMARK(BM_PasadaLimpieza)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SqliteCrudo)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    platform::ajustarMemoria();
    correr(argc, argv, [] { base(); });
    if (tiempoCrudo.promedio() > 0)
        std::printf("Pasada de limpieza / sqlite3 crudo: %.2f (meta: 2 o menos)\n",
                    tiempoPasada.promedio() / tiempoCrudo.promedio());
    return 0;
}
