// Loading an odontogram chart for a patient with 300 orders among 2,000,000 orders of 100,000
// patients on the embedded file at the current schema, against the patient's orders statement run
// alone. Goal: the load within 2 times the statement.
#include "exams/odontograma.h"
#include "core/globales.h"
#include "medicion.h"
#include "patients/pacientes.h"
#include "platform/db/registros.h"
#include "programa_actualizado.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kOrdenes = 2000000;
constexpr int kPacientes = 100000;
constexpr int kPaciente = 507;
constexpr int kDelPaciente = 300;
constexpr int kPracticas = 2000;
const int kDientes[] = {18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28, 55, 54,
                        53, 52, 51, 61, 62, 63, 64, 65, 85, 84, 83, 82, 81, 71, 72, 73, 74, 75,
                        48, 47, 46, 45, 44, 43, 42, 41, 31, 32, 33, 34, 35, 36, 37, 38};

struct Programa {
    QTemporaryDir carpeta;

    Programa() {
        abrirProgramaActualizado(carpeta);
        llenar(core::conexion);
    }

    // The catalogue, and every patient's orders spread over the teeth; the measured patient's 300
    // interleaved with the others' as they would be entered day by day.
    static void llenar(platform::db::Conexion& cn) {
        cn.iniciarTransaccion();
        for (int p = 1; p <= kPracticas; ++p)
            cn.ejecutar(QStringLiteral("INSERT INTO [Lista Nomenclador] (codigo, nombre) VALUES (?, ?)"),
                        {QStringLiteral(".%1").arg(p, 4, 10, QChar(u'0')),
                         QStringLiteral("Práctica dental %1").arg(p)});
        const QDateTime inicio(QDate(2015, 1, 1), QTime(0, 0));
        const int paso = kOrdenes / kDelPaciente;
        for (int i = 0; i < kOrdenes; ++i) {
            const int paciente = i % paso == 0 ? kPaciente : 1 + i % kPacientes;
            cn.ejecutar(
                QStringLiteral("INSERT INTO [Pacientes Ordenes] (NroPaci, fecha, idpractica, diente, cara) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {paciente, inicio.addSecs(120LL * i), 1 + i % kPracticas, QString::number(kDientes[i % 52]),
                 QStringLiteral("MOD")});
        }
        cn.confirmarTransaccion();
    }
};

exams::odontograma& ventana() {
    static Programa programa;
    static bool preparada = false;
    auto& v = core::ventana<exams::odontograma>();
    if (!preparada) {
        preparada = true;
        core::ventana<patients::pacientes>().HC->setText(QString::number(kPaciente));
        v.verodo->asignarIndice(1);
    }
    return v;
}

Tiempo tiempoCarga, tiempoSentencia;

void BM_CargarOdontograma(benchmark::State& estado) {
    auto& v = ventana();
    medir(estado, tiempoCarga, [&] { v.verodo_Click(); });
}

void BM_SentenciaOrdenes(benchmark::State& estado) {
    ventana();
    medir(estado, tiempoSentencia, [] {
        platform::db::Registros rs(core::conexion,
                                   QStringLiteral("SELECT * FROM [Pacientes Ordenes] WHERE NroPaci = ?"),
                                   {kPaciente});
        return rs.cantidad();
    });
}

} // namespace

BENCHMARK(BM_CargarOdontograma)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SentenciaOrdenes)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    correr(argc, argv, [] { ventana(); });
    if (tiempoSentencia.promedio() > 0)
        std::printf("Carga del odontograma / sentencia de sus ordenes: %.2f (meta: 2 o menos)\n",
                    tiempoCarga.promedio() / tiempoSentencia.promedio());
    return 0;
}
