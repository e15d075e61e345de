// The day view of one professional over 1,000,000 appointments of 200 professionals on the embedded
// file at the current schema: the day listing against its day statement run alone, and the two-month
// calendar build against its two-month statement run alone.
// Goals: the listing within 3 times the day statement; the calendar within 5 times the two-month one;
// one refresh tick over a busy day of 60 appointments within 3 times that day's statement.
#include "agenda/agendas.h"
#include "agenda/turnos_sentencias.h"
#include "base_agenda.h"
#include "core/archivos_estacion.h"
#include "core/arranque.h"
#include "core/globales.h"
#include "core/ventanas.h"
#include "core/verificacion.h"
#include "medicion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/memoria.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

int doctorDiaLleno = 0;

agenda::agendas& ventana() {
    programa();
    static bool preparada = false;
    auto& v = core::ventana<agenda::agendas>();
    if (!preparada) {
        preparada = true;
        v.listardoctoresturno();
        for (int i = 0; i < v.lisdocto->cantidad(); ++i)
            if (v.lisdocto->datoItem(i) == kDoctor) v.lisdocto->asignarIndice(i);
        v.fechaanio->setText(QString::number(kDia.year()));
        v.fechames->asignarIndice(kDia.month() - 1);
        v.fechaactiva->setText(kDia.toString(QStringLiteral("dd/MM/yyyy")));
        agenda::agendas::agendalista = 1;
        doctorDiaLleno = v.lisdocto->datoItem(v.lisdocto->indice());
        for (int k = 0; k < kExtrasDiaLleno; ++k) {
            const QTime en = k < kPorDia ? hora(k) : QTime(19, 0).addSecs((k - kPorDia) * 5 * 60);
            core::conexion.ejecutar(
                QStringLiteral(
                    "INSERT INTO [Agenda Turnos] (NroHC, Fecha, Doctor, motivo, Atendido, llegado, "
                    "confirmado, faltoturno, reingresar, primeravez, altapaciweb, idcaja) VALUES (?, ?, "
                    "?, 0, 0, ?, 0, 0, 0, 0, 0, 0)"),
                {1 + k * 7919 % kPacientes, platform::db::Valor(QDateTime(kDiaLleno, en)), doctorDiaLleno,
                 k % 2 ? -1 : 0});
        }
    }
    return v;
}

Tiempo tiempoListado, tiempoDia, tiempoCalendario, tiempoDosMeses, tiempoRefresco, tiempoDiaLleno;

void BM_ListarTurnos(benchmark::State& estado) {
    auto& v = ventana();
    medir(estado, tiempoListado, [&] { v.listarturnos(); });
    estado.counters["filas"] = v.lista->filas() - 1;
}

void BM_ConsultaDelDia(benchmark::State& estado) {
    ventana();
    medir(estado, tiempoDia, [&] {
        platform::db::Registros rs(core::conexion, agenda::consultaDiaAgenda(kDia, kDoctor, false));
        return rs.cantidad();
    });
}

void BM_ConsultaDelDiaLleno(benchmark::State& estado) {
    ventana();
    medir(estado, tiempoDiaLleno, [&] {
        platform::db::Registros rs(core::conexion,
                                   agenda::consultaDiaAgenda(kDiaLleno, doctorDiaLleno, false));
        return rs.cantidad();
    });
    estado.counters["turnos"] =
        platform::db::Registros(core::conexion, agenda::consultaDiaAgenda(kDiaLleno, doctorDiaLleno, false))
            .cantidad();
}

// One tick of the refresh timer over the busy day, listed once.
void BM_Refresco(benchmark::State& estado) {
    auto& v = ventana();
    v.fechaactiva->setText(kDiaLleno.toString(QStringLiteral("dd/MM/yyyy")));
    v.listarturnos();
    core::refrescaragenda = 1;
    medir(estado, tiempoRefresco, [&] { v.tiempo_Timer(); });
    core::refrescaragenda = 0;
    estado.counters["filas"] = v.lista->filas() - 1;
    v.fechaactiva->setText(kDia.toString(QStringLiteral("dd/MM/yyyy")));
}

void BM_Establecerdias(benchmark::State& estado) {
    auto& v = ventana();
    agenda::agendas::agendalista = 0; // the build alone, without the listing of the 1st
    medir(estado, tiempoCalendario, [&] { v.establecerdias(); });
    agenda::agendas::agendalista = 1;
}

void BM_ConsultaDosMeses(benchmark::State& estado) {
    ventana();
    const QDate primero(kDia.year(), kDia.month(), 1);
    const QDate fin = primero.addMonths(2).addDays(-1);
    medir(estado, tiempoDosMeses, [&] {
        platform::db::Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Agenda Turnos] WHERE ") +
                                                       agenda::turnos::deProfesional(primero, fin, kDoctor));
        return rs.cantidad();
    });
}

BENCHMARK(BM_ListarTurnos)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ConsultaDelDia)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ConsultaDelDiaLleno)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Refresco)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Establecerdias)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ConsultaDosMeses)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    platform::ajustarMemoria();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    correr(argc, argv, programa);
    if (tiempoDia.promedio() > 0)
        std::printf("listarturnos / consulta del día: %.2f (meta: 3 o menos)\n",
                    tiempoListado.promedio() / tiempoDia.promedio());
    if (tiempoDiaLleno.promedio() > 0 && tiempoRefresco.promedio() > 0)
        std::printf("tiempo_Timer / consulta del día de 60 turnos: %.2f (meta: 3 o menos)\n",
                    tiempoRefresco.promedio() / tiempoDiaLleno.promedio());
    if (tiempoDosMeses.promedio() > 0)
        std::printf("establecerdias / consulta de dos meses: %.2f (meta: 5 o menos)\n",
                    tiempoCalendario.promedio() / tiempoDosMeses.promedio());
    core::descargarVentanas<agenda::agendas>();
    core::conexion.cerrar();
    return 0;
}
