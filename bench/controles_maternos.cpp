// The maternal-control list of the obstetric record: a pregnancy of 12 controls among 3,000,000
// controls of 300,000 pregnancies, against its statement run alone on the same connection (every
// row walked). Goal: the list within 3 times its statement.
#include "core/globales.h"
#include "medicion.h"
#include "obstetrics/fichaobs.h"
#include "patients/pacientes.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "ventana_sobre_base.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace platform::db;

namespace {

constexpr int kControles = 3000000;
constexpr int kEmbarazos = 300000;
constexpr int kPorEmbarazo = kControles / kEmbarazos;
constexpr int kEmbarazosPorPaciente = 3;
// The measured pregnancy: the second of patient 50,000, with two controls more than the others.
constexpr int kPaciente = 50000;
constexpr int kEmbarazo = 2;
constexpr int kDelMedido = 12;

BaseSqlite& base() {
    static BaseSqlite b([](Conexion& cn) {
        std::vector<DefinicionColumna> columnas{columnaId(),
                                                {QStringLiteral("NroPaci"), TipoColumna::Integer},
                                                {QStringLiteral("NroEmba"), TipoColumna::Integer},
                                                {QStringLiteral("Fecha"), TipoColumna::Date}};
        for (const char* simple : {"AltuUter", "pesoactual", "PesoGana", "Sistolica", "Diastolica",
                                   "DinaUter", "fr", "pulso", "temperatura"})
            columnas.push_back({QString::fromUtf8(simple), TipoColumna::Single});
        columnas.push_back({QStringLiteral("latidosfetales"), TipoColumna::SmallInt});
        columnas.push_back({QStringLiteral("MoviFeta"), TipoColumna::Boolean});
        columnas.push_back({QStringLiteral("Edema"), TipoColumna::Boolean});
        columnas.push_back({QStringLiteral("prurito"), TipoColumna::VarWChar, 20});
        columnas.push_back({QStringLiteral("Observaciones"), TipoColumna::LongVarWChar});
        cn.catalogo().crearTabla({QStringLiteral("Pacientes Control Materno"),
                                  columnas,
                                  {{QStringLiteral("NroPaci"), QStringLiteral("NroPaci")}}});
        cn.iniciarTransaccion();
        const QDate inicio(2024, 1, 10);
        const auto agregar = [&cn, &inicio](int paciente, int embarazo, int k) {
            cn.ejecutar(
                QStringLiteral("INSERT INTO [Pacientes Control Materno] (NroPaci, NroEmba, Fecha, AltuUter, "
                               "pesoactual, PesoGana, Sistolica, Diastolica, DinaUter, fr, pulso, "
                               "temperatura, latidosfetales, MoviFeta, Edema, prurito, Observaciones) "
                               "VALUES (?, ?, ?, ?, ?, ?, 120, 80, 2, 18, 72, 36.5, 140, ?, 0, ?, ?)"),
                {paciente, embarazo, inicio.addDays(21 * k - k % 3 * 30), 100 + 20 * k, 60.5 + k, 1.5,
                 k % 2 == 0 ? -1 : 0, QStringLiteral("leve"),
                 QStringLiteral("Control %1 sin novedades\r\nsegunda línea").arg(k)});
        };
        for (int e = 0; e < kEmbarazos; ++e) {
            const int paciente = e / kEmbarazosPorPaciente + 1;
            const int embarazo = e % kEmbarazosPorPaciente + 1;
            const bool medido = paciente == kPaciente && embarazo == kEmbarazo;
            for (int k = 0; k < (medido ? kDelMedido : kPorEmbarazo); ++k)
                agregar(paciente, embarazo, k);
        }
        cn.confirmarTransaccion();
    });
    return b;
}

const QString kSentencia = QStringLiteral(
    "SELECT * FROM [Pacientes Control Materno] WHERE NroPaci = %1 And NroEmba = %2 ORDER BY id");

Tiempo tiempoLista, tiempoSentencia;

obstetrics::fichaobs& ficha() {
    core::ventana<patients::pacientes>().HC->setText(QString::number(kPaciente));
    auto& v = core::ventana<obstetrics::fichaobs>();
    // The pregnancy shown, set without loading it: only the list is measured.
    const bool antes = v.lista->blockSignals(true);
    v.lista->limpiar();
    v.lista->asignarDatoItem(v.lista->agregar(QString::number(kEmbarazo)), 0);
    v.lista->asignarIndice(0);
    v.lista->blockSignals(antes);
    const bool fum = v.fum->blockSignals(true);
    v.fum->setText(QStringLiteral("01/01/2024"));
    v.fum->blockSignals(fum);
    return v;
}

void BM_ListaMaterna(benchmark::State& estado) {
    auto& v = ficha();
    medir(estado, tiempoLista, [&v] {
        v.listarmaterno();
        return v.listam->filas();
    });
    if (v.listam->filas() != kDelMedido + 1) estado.SkipWithError("the list does not hold the pregnancy");
}

void BM_SentenciaSola(benchmark::State& estado) {
    medir(estado, tiempoSentencia, [] {
        Registros rs(core::conexion, kSentencia.arg(kPaciente).arg(kEmbarazo));
        int filas = 0;
        for (; !rs.fin(); rs.moverSiguiente()) {
            benchmark::DoNotOptimize(rs["id"].aEntero());
            ++filas;
        }
        return filas;
    });
}

} // namespace

BENCHMARK(BM_ListaMaterna)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_SentenciaSola)->Unit(benchmark::kMicrosecond)->Iterations(2000);

int main(int argc, char** argv) {
    return correrSobreBase(argc, argv, base,
                           {{"Lista de controles maternos / su sentencia", tiempoLista, tiempoSentencia, 3}});
}
