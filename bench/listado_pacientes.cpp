// The patient listing of 18,000 pregnant patients among 500,000, each with an open pregnancy,
// sorted by birth date (listing statement, grid filled cell by cell, sort), against its statement
// run alone through the database layer. Goal: the listing within 2 times the statement.
#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "medicion.h"
#include "patients/listados.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "platform/memoria.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace platform::db;

namespace {

constexpr int kPacientes = 500000;
constexpr int kEmbarazadas = 18000;

struct Base {
    QTemporaryDir carpeta;

    Base() {
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta.path().toUtf8());
        QFile::copy(QStringLiteral(ORBELIA_BASE_ACTUALIZADA), carpeta.filePath(QStringLiteral("Datos.mdb")));
        core::crearsetup();
        core::dialectosql = 0;
        core::concatenadorsql = QStringLiteral("&");
        core::conexion = Conexion(ParametrosConexion::jet(carpeta.filePath(QStringLiteral("Datos.mdb"))));
        auto& cn = core::conexion;
        cn.iniciarTransaccion();
        const int cada = kPacientes / kEmbarazadas;
        for (int i = 1; i <= kPacientes; ++i) {
            const bool embarazada = i % cada == 0 && i / cada <= kEmbarazadas;
            cn.ejecutar(QStringLiteral(
                            "INSERT INTO [Pacientes] (NroHC,Apellido,Nombres,FeNac,DNI,Domicilio,Tel,"
                            "TelCelular,Email,idcobertura,NroOS,UltimaCons,Embarazo,pacienteinactivo,sexo) "
                            "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                        {i, QStringLiteral("Apellido%1").arg(i * 7919 % kPacientes), QStringLiteral("Nombre"),
                         QDate(1940, 1, 1).addDays(i * 37 % 29000), QString::number(20000000 + i),
                         QStringLiteral("Calle %1").arg(i), QStringLiteral("4444-%1").arg(i),
                         QStringLiteral("11-5555-%1").arg(i), QStringLiteral("p%1@correo.com").arg(i), -1,
                         QStringLiteral("OS-%1").arg(i), QDate(2020, 1, 1).addDays(i % 1500),
                         embarazada ? -1 : 0, 0, 0});
            if (embarazada)
                cn.ejecutar(
                    QStringLiteral("INSERT INTO [Pacientes Embarazos] (NroPaci,NroEmba,FinEmba,fppeco,FUM) "
                                   "VALUES (?,1,0,?,?)"),
                    {i, QDate(2026, 1, 1).addDays(i % 200), QDate(2025, 4, 1).addDays(i % 200)});
        }
        cn.confirmarTransaccion();
    }
};

Base& base() {
    static Base b;
    return b;
}

patients::FiltrosListado embarazadas() {
    patients::FiltrosListado f;
    f.embarazo = patients::FiltrosListado::Embarazo::Si;
    return f;
}

Tiempo tiempoListado, tiempoSentencia;

void BM_Listado(benchmark::State& estado) {
    base();
    patients::listados ventana;
    ventana.embasi->blockSignals(true);
    ventana.embasi->setChecked(true);
    ventana.embasi->blockSignals(false);
    patients::listados::columnaordenlistado = 4;
    medir(estado, tiempoListado, [&] {
        ventana.listarlistado();
        ventana.ordenarlistado();
        return ventana.lista->filas();
    });
    estado.counters["filas"] = ventana.lista->filas() - 1;
}

void BM_SentenciaSola(benchmark::State& estado) {
    base();
    const QString sql =
        patients::sentencialistado(embarazadas(), 0, QStringLiteral("&"), false, QDate::currentDate());
    medir(estado, tiempoSentencia, [&] {
        Registros rs(core::conexion, sql);
        return rs.cantidad();
    });
}

BENCHMARK(BM_Listado)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SentenciaSola)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    platform::ajustarMemoria();
    platform::dialogos::usarGuion();
    benchmark::Initialize(&argc, argv);
    base();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (tiempoSentencia.promedio() > 0)
        std::printf("Listado / sentencia sola: %.2f (meta: 2 o menos)\n",
                    tiempoListado.promedio() / tiempoSentencia.promedio());
    core::conexion.cerrar();
    return 0;
}
