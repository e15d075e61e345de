// The main program's start-up, run in-process from `iniciarprograma` to the first paint of the main
// window, then quit: a warm start on the embedded file, a first start from the template, and a warm
// and a first start on the PostgreSQL test server (creation of the database excluded). Each case
// reports its time beside the embedded warm start measured in the same run ("x_embebido").
// The server cases need the test server (scripts/test-servers.sh): ORBELIA_PG_HOST, ORBELIA_PG_PORT,
// ORBELIA_PG_USER and ORBELIA_PG_PASSWORD; without ORBELIA_PG_HOST they are skipped.
#include "core/arranque.h"
#include "core/aplicacion.h"
#include "core/archivos_estacion.h"
#include "core/globales.h"
#include "core/instalacion.h"
#include "core/ventanas.h"
#include "platform/dialogos.h"
#include "schema/creacion/creacion_servidor.h"
#include "shell/programa.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

namespace {

namespace dialogos = platform::dialogos;

const char* const kBaseModelo = "bench_arr_modelo";
const char* const kBaseCaliente = "bench_arr_caliente";
const char* const kBasePrimera = "bench_arr_primera";

double segundosEmbebido = 0; // mean of the embedded warm start, measured first

QString entorno(const char* nombre) {
    return QString::fromLocal8Bit(std::getenv(nombre));
}

bool hayServidor() {
    return !entorno("ORBELIA_PG_HOST").isEmpty();
}

// Notes the first paint of the main window or of anything inside it.
class Pintura : public QObject {
public:
    bool pintado = false;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && !pintado) {
            const core::Ventana* sistema = core::ventanas().buscar(QStringLiteral("sistema"));
            auto* widget = qobject_cast<QWidget*>(objeto);
            if (sistema && widget && widget->window() == &sistema->widget()) pintado = true;
        }
        return false;
    }
};

// A program folder as the installer leaves it: the empty template and the settings file.
class Carpeta {
public:
    Carpeta() {
        for (const char* nombre : {"Datos_Vacio.mdb", "orbelia.ini"})
            QFile::copy(QStringLiteral(ORBELIA_PROGRAM_DIR "/") + QLatin1String(nombre),
                        carpeta_.filePath(QLatin1String(nombre)));
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta_.path().toUtf8());
    }
    ~Carpeta() { qunsetenv("ORBELIA_PROGRAMA_CARPETA"); }
    Carpeta(const Carpeta&) = delete;
    Carpeta& operator=(const Carpeta&) = delete;

    // The workstation uses database `base` on the test server.
    static void alServidor(const char* base) {
        core::crearsetup();
        core::escribirruta([&](core::RegistroRuta& r) {
            r.sqlserveron = -1;
            r.equiposql = entorno("ORBELIA_PG_HOST");
            r.instanciasql = entorno("ORBELIA_PG_PORT");
            r.sesionsql = entorno("ORBELIA_PG_USER");
            r.passwordsql = entorno("ORBELIA_PG_PASSWORD");
            r.basedatossql = QLatin1String(base);
        });
    }

private:
    QTemporaryDir carpeta_;
};

// Closes what a start opened, as quitting the program would.
void salir() {
    for (const char* nombre : {"acceso", "sistema"})
        if (auto* v = core::ventanas().buscar(QLatin1String(nombre))) v->descargar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    core::conexion.cerrar();
    core::iniciocompleto = core::refrescaragenda = core::baseverificada = 0;
    core::basenueva = core::loginarranque = 0;
    core::dialectosql = 0;
}

// Seconds from the start-up's beginning to the main window's first paint; -1 when the database
// could not be used or the window was never painted.
double arrancar() {
    dialogos::usarGuion();
    Pintura pintura;
    qApp->installEventFilter(&pintura);
    QElapsedTimer reloj;
    reloj.start();
    core::iniciarprograma();
    while (!pintura.pintado && reloj.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const double segundos = static_cast<double>(reloj.nsecsElapsed()) / 1e9;
    qApp->removeEventFilter(&pintura);
    const bool completo = pintura.pintado && core::baseverificada == 1;
    salir();
    return completo ? segundos : -1;
}

// Times one start per iteration; `preparar` runs before each, untimed.
template <typename Preparar> void medir(benchmark::State& estado, Preparar preparar, bool esEmbebido) {
    double total = 0;
    for (auto _ : estado) {
        preparar();
        const double segundos = arrancar();
        if (segundos < 0) {
            estado.SkipWithError("no database, or the main window was never painted");
            return;
        }
        estado.SetIterationTime(segundos);
        total += segundos;
    }
    const double media = total / static_cast<double>(estado.iterations());
    if (esEmbebido) segundosEmbebido = media;
    if (segundosEmbebido > 0) estado.counters["x_embebido"] = media / segundosEmbebido;
}

void ejecutarEnServidor(const QByteArray& sql) {
    const QByteArray host = entorno("ORBELIA_PG_HOST").toUtf8(), puerto = entorno("ORBELIA_PG_PORT").toUtf8();
    const QByteArray usuario = entorno("ORBELIA_PG_USER").toUtf8(),
                     clave = entorno("ORBELIA_PG_PASSWORD").toUtf8();
    const char* claves[] = {"host", "port", "user", "password", "dbname", nullptr};
    const char* valores[] = {host.constData(),  puerto.constData(), usuario.constData(),
                             clave.constData(), "postgres",         nullptr};
    PGconn* cn = PQconnectdbParams(claves, valores, 0);
    PQclear(PQexec(cn, sql.constData()));
    PQfinish(cn);
}

void copiarBase(const char* modelo, const char* base) {
    ejecutarEnServidor(QByteArray("DROP DATABASE IF EXISTS ") + base + " WITH (FORCE)");
    ejecutarEnServidor(QByteArray("CREATE DATABASE ") + base + " TEMPLATE " + modelo);
}

// The database a first start on the server finds: created from the template by the network
// window's creation, once per run.
bool crearModelo() {
    static const bool creado = [] {
        ejecutarEnServidor(QByteArray("DROP DATABASE IF EXISTS ") + kBaseModelo + " WITH (FORCE)");
        Carpeta carpeta;
        core::crearsetup();
        core::clavebasejet = core::leerclavebasejet();
        core::proveedorsql = QStringLiteral("SQLOLEDB");
        dialogos::usarGuion();
        schema::crearbasesqlserver(0, {.equipo = entorno("ORBELIA_PG_HOST"),
                                       .instancia = entorno("ORBELIA_PG_PORT"),
                                       .sesion = entorno("ORBELIA_PG_USER"),
                                       .clave = entorno("ORBELIA_PG_PASSWORD"),
                                       .basedatos = QLatin1String(kBaseModelo)});
        for (const auto& m : dialogos::mostrados())
            if (m.texto == QStringLiteral("La operación finalizó con éxito!")) return true;
        return false;
    }();
    return creado;
}

void EmbebidoCaliente(benchmark::State& estado) {
    Carpeta carpeta;
    arrancar(); // the first start makes and upgrades Datos.mdb
    medir(
        estado, [] {}, true);
}

void PrimerArranqueDesdePlantilla(benchmark::State& estado) {
    std::unique_ptr<Carpeta> carpeta;
    medir(
        estado,
        [&] {
            carpeta.reset();
            carpeta = std::make_unique<Carpeta>();
        },
        false);
}

void ServidorCaliente(benchmark::State& estado) {
    if (!hayServidor() || !crearModelo()) {
        estado.SkipWithError("no test server, or the database could not be created");
        return;
    }
    copiarBase(kBaseModelo, kBaseCaliente);
    Carpeta carpeta;
    Carpeta::alServidor(kBaseCaliente);
    arrancar(); // the first start
    medir(
        estado, [] {}, false);
    ejecutarEnServidor(QByteArray("DROP DATABASE IF EXISTS ") + kBaseCaliente + " WITH (FORCE)");
}

void ServidorPrimerArranque(benchmark::State& estado) {
    if (!hayServidor() || !crearModelo()) {
        estado.SkipWithError("no test server, or the database could not be created");
        return;
    }
    std::unique_ptr<Carpeta> carpeta;
    medir(
        estado,
        [&] {
            copiarBase(kBaseModelo, kBasePrimera);
            carpeta.reset();
            carpeta = std::make_unique<Carpeta>();
            Carpeta::alServidor(kBasePrimera);
        },
        false);
    carpeta.reset();
    ejecutarEnServidor(QByteArray("DROP DATABASE IF EXISTS ") + kBasePrimera + " WITH (FORCE)");
}

} // namespace

BENCHMARK(EmbebidoCaliente)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(PrimerArranqueDesdePlantilla)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ServidorCaliente)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ServidorPrimerArranque)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    core::prepararAplicacion(QStringLiteral("Orbelia"));
    shell::prepararPrograma();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (hayServidor())
        ejecutarEnServidor(QByteArray("DROP DATABASE IF EXISTS ") + kBaseModelo + " WITH (FORCE)");
    return 0;
}
