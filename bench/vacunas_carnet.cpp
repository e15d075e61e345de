// The vaccination card's fill on a large practice: a card of 30 vaccines and 80 doses over
// 5,000,000 records of applied vaccines, against its own statements run alone on the same
// connection. Goal: within 2 times its statements.
#include "core/globales.h"
#include "history/vacunas.h"
#include "medicion.h"
#include "patients/pacientes.h"
#include "platform/controles/grilla.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "ventana_sobre_base.h"

#include <QApplication>
#include <QLabel>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace platform::db;

namespace {

constexpr int kVacunas = 30;
constexpr int kDosis = 80; // 20 vaccines of 3 doses, 10 of 2
constexpr int kRegistros = 5000000;
constexpr int kPaciente = 31250;

int dosisDe(int vacuna) {
    return vacuna <= 20 ? 3 : 2;
}

BaseSqlite& base() {
    static BaseSqlite b([](Conexion& cn) {
        std::vector<DefinicionColumna> lista{columnaId(),
                                             {QStringLiteral("Vacuna"), TipoColumna::VarWChar, 50},
                                             {QStringLiteral("prioridad"), TipoColumna::SmallInt},
                                             {QStringLiteral("Tipo"), TipoColumna::SmallInt},
                                             {QStringLiteral("NroDosis"), TipoColumna::SmallInt}};
        for (int k = 1; k <= 5; ++k)
            lista.push_back({QStringLiteral("Edad%1").arg(k), TipoColumna::SmallInt});
        cn.catalogo().crearTabla({QStringLiteral("Lista Vacunas"), lista, {}});
        cn.catalogo().crearTabla({QStringLiteral("Pacientes Vacunas"),
                                  {columnaId(),
                                   {QStringLiteral("NroPaci"), TipoColumna::Integer},
                                   {QStringLiteral("idvacuna"), TipoColumna::Integer},
                                   {QStringLiteral("dosis"), TipoColumna::SmallInt},
                                   {QStringLiteral("fecha"), TipoColumna::Date},
                                   {QStringLiteral("observaciones"), TipoColumna::VarWChar, 250}},
                                  {{QStringLiteral("NroPaci"), QStringLiteral("NroPaci")}}});
        cn.iniciarTransaccion();
        for (int v = 1; v <= kVacunas; ++v)
            cn.ejecutar(
                QStringLiteral("INSERT INTO [Lista Vacunas] (Vacuna, prioridad, Tipo, NroDosis, Edad1, "
                               "Edad2, Edad3, Edad4, Edad5) VALUES (?, ?, 0, ?, 0, 2, 18, 0, 0)"),
                {QStringLiteral("Vacuna %1").arg(v, 2, 10, QChar(u'0')), v % 3, dosisDe(v)});
        const QDate inicio(2020, 3, 5);
        for (int i = 0; i < kRegistros; ++i) {
            const int renglon = i % kDosis;
            const int vacuna = renglon < 60 ? renglon / 3 + 1 : (renglon - 60) / 2 + 21;
            const int dosis = renglon < 60 ? renglon % 3 + 1 : (renglon - 60) % 2 + 1;
            cn.ejecutar(QStringLiteral("INSERT INTO [Pacientes Vacunas] (NroPaci, idvacuna, dosis, fecha, "
                                       "observaciones) VALUES (?, ?, ?, ?, ?)"),
                        {i / kDosis + 1, vacuna, dosis, inicio.addDays(renglon * 7),
                         QStringLiteral("Observación %1").arg(i % 97)});
        }
        cn.confirmarTransaccion();
    });
    return b;
}

Tiempo tiempoCarnet, tiempoSentencias;

void BM_Carnet(benchmark::State& estado) {
    auto& ficha = core::ventana<patients::pacientes>();
    ficha.HC->setText(QString::number(kPaciente));
    auto& carnet = core::ventana<history::vacunas>();
    carnet.fecnac->setText(QStringLiteral(" 05/03/2020"));
    medir(estado, tiempoCarnet, [&carnet] {
        carnet.listarvacunas2();
        return carnet.lista->filas();
    });
}

void BM_SentenciasDelCarnet(benchmark::State& estado) {
    medir(estado, tiempoSentencias, [] {
        int filas = 0;
        Registros vacunas(
            core::conexion,
            QStringLiteral("SELECT * FROM [Lista Vacunas] WHERE Tipo = ? ORDER BY prioridad DESC, Vacuna"),
            {0});
        for (; !vacunas.fin(); vacunas.moverSiguiente())
            for (int dosis = 1; dosis <= vacunas["NroDosis"].aEntero(); ++dosis) {
                Registros rs(
                    core::conexion,
                    QStringLiteral("SELECT id,fecha,observaciones FROM [Pacientes Vacunas] WHERE NroPaci = ? "
                                   "and idvacuna = ? and dosis = ? ORDER BY id"),
                    {kPaciente, vacunas["id"], dosis});
                filas += rs.cantidad();
            }
        return filas;
    });
}

} // namespace

BENCHMARK(BM_Carnet)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SentenciasDelCarnet)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    return correrSobreBase(argc, argv, base,
                           {{"Carnet de vacunas / sus sentencias", tiempoCarnet, tiempoSentencias, 2}});
}
