// The patient record window's reads on a large practice: the save's duplicate searches over 500,000
// patients and the next appointment over 2,000,000 appointments, each against its own statements
// run alone on the same connection. Goal: each within 2 times its statements.
#include "core/globales.h"
#include "medicion.h"
#include "patients/altapaciente.h"
#include "patients/pacientes.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "ventana_sobre_base.h"

#include <QApplication>
#include <QLabel>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace platform::db;

namespace {

constexpr int kPacientes = 500000;
constexpr int kTurnos = 2000000;
constexpr int kPaciente = 250000;

BaseSqlite& base() {
    static BaseSqlite b([](Conexion& cn) {
        cn.catalogo().crearTabla({QStringLiteral("Pacientes"),
                                  {columnaId(),
                                   {QStringLiteral("NroHC"), TipoColumna::Integer},
                                   {QStringLiteral("Apellido"), TipoColumna::VarWChar, 30},
                                   {QStringLiteral("Nombres"), TipoColumna::VarWChar, 30},
                                   {QStringLiteral("DNI"), TipoColumna::VarWChar, 15},
                                   {QStringLiteral("numehistoria"), TipoColumna::VarWChar, 30}},
                                  {}});
        cn.catalogo().crearTabla({QStringLiteral("Agenda Turnos"),
                                  {columnaId(),
                                   {QStringLiteral("NroHC"), TipoColumna::Integer},
                                   {QStringLiteral("Fecha"), TipoColumna::Date},
                                   {QStringLiteral("Atendido"), TipoColumna::Boolean}},
                                  {}});
        cn.iniciarTransaccion();
        for (int i = 0; i < kPacientes; ++i)
            cn.ejecutar(
                QStringLiteral("INSERT INTO [Pacientes] (NroHC, Apellido, Nombres, DNI, numehistoria) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {i + 1, QStringLiteral("APELLIDO%1").arg(i), QStringLiteral("NOMBRE%1").arg(i % 977),
                 QString::number(20000000 + i), QStringLiteral("HC-%1").arg(i)});
        const QDateTime inicio(QDate(2024, 1, 1), QTime(8, 0));
        for (int i = 0; i < kTurnos; ++i)
            cn.ejecutar(
                QStringLiteral("INSERT INTO [Agenda Turnos] (NroHC, Fecha, Atendido) VALUES (?, ?, ?)"),
                {i % kPacientes + 1, inicio.addSecs(600LL * i), i % 3 == 0 ? -1 : 0});
        cn.confirmarTransaccion();
    });
    return b;
}

const QString kApellido = QStringLiteral("Nadie");
const QString kNombres = QStringLiteral("Nuevo");
const QString kNumero = QStringLiteral("HC-X");
const QString kDocumento = QStringLiteral("1234");

Tiempo tiempoDuplicados, tiempoSentenciasDuplicados, tiempoTurno, tiempoSentenciaTurno;

void BM_BusquedasDeDuplicados(benchmark::State& estado) {
    medir(estado, tiempoDuplicados, [] {
        return patients::existenombre(kApellido, kNombres) || patients::existenumerohistoria(kNumero) ||
               patients::existedocumento(kDocumento);
    });
}

void BM_SentenciasDeDuplicados(benchmark::State& estado) {
    medir(estado, tiempoSentenciasDuplicados, [] {
        Registros a(core::conexion,
                    QStringLiteral("SELECT id FROM [Pacientes] WHERE ucase(Apellido) = ? AND "
                                   "ucase(Nombres) = ?"),
                    {kApellido.toUpper(), kNombres.toUpper()});
        Registros b(core::conexion, QStringLiteral("SELECT id FROM [Pacientes] WHERE numehistoria = ?"),
                    {kNumero});
        Registros c(core::conexion, QStringLiteral("SELECT id FROM [Pacientes] WHERE (DNI = ? OR DNI = ?)"),
                    {kDocumento, QStringLiteral("0") + kDocumento});
        return a.cantidad() + b.cantidad() + c.cantidad();
    });
}

void BM_ProximoTurno(benchmark::State& estado) {
    auto& ficha = core::ventana<patients::pacientes>();
    ficha.HC->setText(QString::number(kPaciente));
    medir(estado, tiempoTurno, [&ficha] { ficha.verproximoturno(); });
}

void BM_SentenciaProximoTurno(benchmark::State& estado) {
    const QString sql = QStringLiteral("SELECT * FROM [Agenda Turnos] WHERE NroHC = %1 and Fecha > #%2# and "
                                       "(Atendido = 0 or isnull(Atendido) <> 0) ORDER BY Fecha")
                            .arg(kPaciente)
                            .arg(QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy HH:mm")));
    medir(estado, tiempoSentenciaTurno, [&sql] {
        Registros rs(core::conexion, sql);
        return rs.cantidad();
    });
}

} // namespace

BENCHMARK(BM_BusquedasDeDuplicados)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SentenciasDeDuplicados)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ProximoTurno)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SentenciaProximoTurno)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return correrSobreBase(
        argc, argv, base,
        {{"Busquedas de duplicados / sus sentencias", tiempoDuplicados, tiempoSentenciasDuplicados, 2},
         {"Proximo turno / su sentencia", tiempoTurno, tiempoSentenciaTurno, 2}});
}
