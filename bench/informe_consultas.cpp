// The detail fill of the consultation-items report over 200,000 consultations (this
// workstation's lines emptied, then the report's INSERT ... SELECT, through the database layer)
// against the same INSERT ... SELECT, as the layer translates it, run alone straight on sqlite3.
// Both with nothing ticked (every consultation listed) and with three diagnoses ticked.
// Goal: the fill within 2 times the statement run alone.
#include "catalogs/informe_consultas.h"
#include "base_sqlite.h"
#include "medicion.h"
#include "platform/db/conexion.h"
#include "platform/db/motor_sqlite.h"
#include "platform/db/registros.h"
#include "platform/db/texto_sql.h"
#include "platform/db/traductor_jet.h"
#include "platform/memoria.h"

#include <QDateTime>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

using namespace platform::db;

namespace {

constexpr int kConsultas = 200000;
constexpr int kPacientes = 20000;
constexpr int kDiagnosticos = 60;

DefinicionColumna entero(const char* nombre) {
    return {QString::fromLatin1(nombre), TipoColumna::Integer};
}

DefinicionColumna texto(const char* nombre, int tamano) {
    return {QString::fromLatin1(nombre), TipoColumna::VarWChar, tamano};
}

BaseSqlite& base() {
    static BaseSqlite b([](Conexion& cn) {
        auto& catalogo = cn.catalogo();
        catalogo.crearTabla({QStringLiteral("Pacientes"),
                             {columnaId(), entero("NroHC"), texto("numehistoria", 30), texto("Apellido", 30),
                              texto("Nombres", 30)},
                             {{QStringLiteral("NroHC"), QStringLiteral("NroHC")}}});
        catalogo.crearTabla({QStringLiteral("Consultas"),
                             {columnaId(),
                              entero("NroPaci"),
                              {QStringLiteral("Fecha"), TipoColumna::Date},
                              entero("iddoctor")},
                             {{QStringLiteral("NroPaci"), QStringLiteral("NroPaci")}}});
        catalogo.crearTabla({QStringLiteral("Consultas Items"),
                             {columnaId(),
                              entero("idconsulta"),
                              entero("NroPaci"),
                              {QStringLiteral("tipoconsulta"), TipoColumna::SmallInt},
                              {QStringLiteral("tipoitem"), TipoColumna::SmallInt},
                              entero("iditem"),
                              {QStringLiteral("item"), TipoColumna::LongVarWChar},
                              {QStringLiteral("cie10"), TipoColumna::Boolean}},
                             {{QStringLiteral("NroPaci"), QStringLiteral("NroPaci")}}});
        catalogo.crearTabla({QStringLiteral("Lista Doctores"), {columnaId(), texto("NomDoc", 50)}, {}});
        std::vector<DefinicionColumna> lineas{entero("nrohc")};
        for (int i = 1; i <= 20; ++i)
            lineas.push_back({QStringLiteral("impri%1").arg(i), TipoColumna::VarWChar, 250});
        catalogo.crearTabla({QStringLiteral("Imprimir2"), lineas, {}});
        catalogo.crearTabla({QStringLiteral("Imprimir"), lineas, {}});

        cn.iniciarTransaccion();
        cn.ejecutar(QStringLiteral("INSERT INTO [Imprimir] (nrohc) VALUES (0)"));
        for (int d = 1; d <= 8; ++d)
            cn.ejecutar(QStringLiteral("INSERT INTO [Lista Doctores] (NomDoc) VALUES (?)"),
                        {QStringLiteral("Dr. Profesional %1").arg(d)});
        for (int p = 1; p <= kPacientes; ++p)
            cn.ejecutar(QStringLiteral("INSERT INTO [Pacientes] (NroHC, numehistoria, Apellido, Nombres) "
                                       "VALUES (?, ?, ?, ?)"),
                        {p, QStringLiteral("HC-%1").arg(p, 6, 10, QChar(u'0')),
                         QStringLiteral("APELLIDO %1").arg(p), QStringLiteral("Nombre %1").arg(p)});
        const QDateTime inicio(QDate(2024, 1, 1), QTime(8, 0));
        for (int c = 1; c <= kConsultas; ++c) {
            const int paciente = 1 + (c * 7919) % kPacientes;
            cn.ejecutar(QStringLiteral("INSERT INTO [Consultas] (NroPaci, Fecha, iddoctor) VALUES (?, ?, ?)"),
                        {paciente, inicio.addSecs(qint64(c) * 600), 1 + c % 8});
            // One or two diagnoses and a reason per consultation.
            for (int k = 0; k < 1 + c % 2; ++k) {
                const int diagnostico = 1 + (c + k * 17) % kDiagnosticos;
                cn.ejecutar(
                    QStringLiteral("INSERT INTO [Consultas Items] (idconsulta, NroPaci, tipoconsulta, "
                                   "tipoitem, iditem, item, cie10) VALUES (?, ?, 4, 0, ?, ?, 0)"),
                    {c, paciente, diagnostico, QStringLiteral("Diagnóstico %1").arg(diagnostico)});
            }
            cn.ejecutar(QStringLiteral("INSERT INTO [Consultas Items] (idconsulta, NroPaci, tipoconsulta, "
                                       "tipoitem, iditem, cie10) VALUES (?, ?, 1, 0, 1, 0)"),
                        {c, paciente});
        }
        cn.confirmarTransaccion();
    });
    return b;
}

// Every consultation of the data, as the statistics window writes the period.
QString filtro() {
    return QStringLiteral("(Consultas.Fecha >= %1 and Consultas.Fecha <= %2)")
        .arg(fechaJet(QDateTime(QDate(2020, 1, 1), QTime(0, 0))),
             fechaJet(QDateTime(QDate(2030, 12, 31), QTime(23, 59, 59))));
}

QString sentencia(const std::vector<int>& ids) {
    return catalogs::sentenciainformeconsultas(*catalogs::tipoinformeconsultas(16),
                                               catalogs::filtroitemsconsultas(ids), filtro(), 0,
                                               QStringLiteral("&"));
}

const std::vector<int> kSinTildes;
const std::vector<int> kTresTildes{3, 17, 41};

Tiempo llenadoSinTildes, crudoSinTildes, llenadoTildes, crudoTildes;

void llenado(benchmark::State& estado, const std::vector<int>& ids, Tiempo& tiempo) {
    Conexion cn(base().parametros());
    const QString sql = sentencia(ids);
    medir(estado, tiempo, [&] { catalogs::llenardetalleestadisticas(cn, sql); });
    estado.counters["lineas"] =
        double(Registros(cn, QStringLiteral("SELECT nrohc FROM [Imprimir2]")).cantidad());
}

void crudo(benchmark::State& estado, const std::vector<int>& ids, Tiempo& tiempo) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(base().archivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    prepararHandleSqlite(db);
    const QByteArray sql = traducirJet(sentencia(ids)).toUtf8();
    medir(
        estado, tiempo, [&] { sqlite3_exec(db, "DELETE FROM \"Imprimir2\"", nullptr, nullptr, nullptr); },
        [&] {
            char* error = nullptr;
            if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
                estado.SkipWithError(error ? error : "sqlite3_exec");
                sqlite3_free(error);
            }
        });
    estado.counters["lineas"] = double(sqlite3_changes(db));
    sqlite3_close(db);
}

void BM_LlenadoSinTildes(benchmark::State& estado) {
    llenado(estado, kSinTildes, llenadoSinTildes);
}
void BM_SentenciaSolaSinTildes(benchmark::State& estado) {
    crudo(estado, kSinTildes, crudoSinTildes);
}
void BM_LlenadoTresTildes(benchmark::State& estado) {
    llenado(estado, kTresTildes, llenadoTildes);
}
void BM_SentenciaSolaTresTildes(benchmark::State& estado) {
    crudo(estado, kTresTildes, crudoTildes);
}

BENCHMARK(BM_LlenadoSinTildes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SentenciaSolaSinTildes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LlenadoTresTildes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SentenciaSolaTresTildes)->Unit(benchmark::kMillisecond)->Iterations(3);

void informar(const char* caso, const Tiempo& llenado, const Tiempo& crudo) {
    if (crudo.promedio() > 0)
        std::printf("Llenado del informe / sentencia sola, %s: %.2f (meta: 2 o menos)\n", caso,
                    llenado.promedio() / crudo.promedio());
}

} // namespace

int main(int argc, char** argv) {
    platform::ajustarMemoria();
    correr(argc, argv, [] { base(); });
    informar("sin tildes", llenadoSinTildes, crudoSinTildes);
    informar("tres tildes", llenadoTildes, crudoTildes);
    return 0;
}
