// The green and red marks of a consultation over the 20 record tables a woman's consultation reads,
// 500,000 rows each, on the embedded file and on PostgreSQL (when the test server is announced by
// ORBELIA_PG_HOST, ORBELIA_PG_PORT, ORBELIA_PG_USER, ORBELIA_PG_PASSWORD): the window's refresh
// against its 20 statements run alone through the database layer. Goal: the refresh within 2 times
// its statements, on each engine.
#include "base_postgres.h"
#include "base_sqlite.h"
#include "consultations/consultapaci.h"
#include "consultations/formularios_consulta.h"
#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "medicion.h"
#include "obra_frente_a_sentencias.h"
#include "patients/pacientes.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/memoria.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

using namespace platform::db;

namespace {

constexpr int kFilas = 500000;
constexpr int kPacientes = 50000; // ten rows of each table per patient
const char* const kBasePg = "bench_marcas_consulta";

// The tables the marks read for a woman: every one with an answer but the men's exam.
std::vector<const consultations::FilaFormulario*> leidas() {
    std::vector<const consultations::FilaFormulario*> filas;
    for (const consultations::FilaFormulario& fila : consultations::kFormularios)
        if (fila.marca == consultations::Marca::Siempre || fila.marca == consultations::Marca::Mujer)
            filas.push_back(&fila);
    return filas;
}

void crearTablas(Conexion& cn) {
    for (const consultations::FilaFormulario* fila : leidas())
        cn.catalogo().crearTabla({QString::fromUtf8(fila->tabla),
                                  {columnaId(),
                                   {QStringLiteral("nropaci"), TipoColumna::Integer},
                                   {QStringLiteral("idconsulta"), TipoColumna::Integer},
                                   {QStringLiteral("examennormal"), TipoColumna::SmallInt}},
                                  {{QStringLiteral("nropaci"), QStringLiteral("nropaci")}}});
}

// Row i of every table: patient 1 + i % 50,000, consultation i, answer 1 or 2; two of patient 1's
// rows belong to consultation 50,001, the other eight to other consultations.
QString llenado(const char* tabla, bool postgres) {
    const QString filas =
        postgres
            ? QStringLiteral("generate_series(1, %1) i").arg(kFilas)
            : QStringLiteral("(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                             "SELECT i FROM n)")
                  .arg(kFilas);
    const QString nombre = postgres ? QString::fromUtf8(tabla).toLower() : QString::fromUtf8(tabla);
    return QStringLiteral("INSERT INTO \"%1\" (nropaci, idconsulta, examennormal) SELECT 1 + i % %2, "
                          "CASE WHEN i IN (%2, 2 * %2) THEN %3 ELSE i END, 1 + i % 2 FROM %4")
        .arg(nombre)
        .arg(kPacientes)
        .arg(kPacientes + 1)
        .arg(filas);
}

std::vector<QByteArray> llenadoPostgres() {
    std::vector<QByteArray> sentencias;
    for (const consultations::FilaFormulario* fila : leidas())
        sentencias.push_back(llenado(fila->tabla, true).toUtf8());
    sentencias.emplace_back("ANALYZE");
    return sentencias;
}

struct Programa {
    QTemporaryDir carpeta;
    std::unique_ptr<BaseSqlite> sqlite;
    std::unique_ptr<BasePostgres> postgres;

    Programa() {
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta.path().toUtf8());
        platform::dialogos::usarGuion();
        core::crearsetup();
        sqlite = std::make_unique<BaseSqlite>([](Conexion& cn) { crearTablas(cn); });
        sqlite3* db = nullptr;
        sqlite3_open_v2(sqlite->archivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        for (const consultations::FilaFormulario* fila : leidas())
            sqlite3_exec(db, llenado(fila->tabla, false).toUtf8().constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, "ANALYZE", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        if (hayServidor())
            postgres = std::make_unique<BasePostgres>(
                QLatin1String(kBasePg), [](Conexion& cn) { crearTablas(cn); }, llenadoPostgres());
    }

    ~Programa() { core::conexion.cerrar(); }

    // `core::conexion` on one engine, and consultation 50,001 of patient 1, a woman, open.
    void usar(bool servidorPg) {
        core::conexion.cerrar();
        core::conexion.abrir(servidorPg ? postgres->parametros() : sqlite->parametros());
        core::dialectosql = servidorPg ? 1 : 0;
        auto& ficha = core::ventana<patients::pacientes>();
        ficha.HC->setText(QStringLiteral("1"));
        ficha.sexo->asignarIndice(0);
        core::consultaactual = kPacientes + 1;
    }
};

Programa& programa() {
    static Programa p;
    return p;
}

// The 20 statements alone, each to its last row's answer.
long long sentencias() {
    long long suma = 0;
    for (const consultations::FilaFormulario* fila : leidas()) {
        Registros rs(
            core::conexion,
            QStringLiteral("SELECT examennormal FROM [%1] WHERE nropaci = 1 and idconsulta = %2 ORDER BY id")
                .arg(QString::fromUtf8(fila->tabla))
                .arg(core::consultaactual));
        if (rs.fin()) continue;
        rs.moverUltimo();
        suma += rs.valorEn(0).aEntero();
    }
    return suma;
}

void marcas(benchmark::State& estado, Tiempo& tiempo) {
    auto& consulta = core::ventana<consultations::consultapaci>();
    medir(estado, tiempo, [&] { consulta.marcarresultadosanormales(); });
    int visibles = 0;
    for (const QLabel* marca : consulta.sistemasalerta)
        visibles += marca && !marca->isHidden();
    for (const QLabel* marca : consulta.examenesalerta)
        visibles += marca && !marca->isHidden();
    estado.counters["marcas"] = visibles;
}

ObraFrenteASentencias<Programa> comparacion{programa, "Marcas de la consulta", 2, 200, marcas, sentencias};

} // namespace

int main(int argc, char** argv) {
    platform::ajustarMemoria();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    comparacion.registrar("Marcas");
    correr(argc, argv, [] { programa(); });
    comparacion.informar();
    core::descargarVentanas<consultations::consultapaci, patients::pacientes>();
    return 0;
}
