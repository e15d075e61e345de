// The start-up run as separate processes, as workstations run it: faults of the database file and
// folder told by their own message, several workstations starting together, and file modes.
#include "core/archivos_estacion.h"
#include "platform/db/archivo_sqlite.h"
#include "platform/db/conexion.h"
#include "platform/db/registros.h"
#include "support/programa_actualizado.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace db = platform::db;

constexpr uid_t kNadie = 65534; // the unprivileged account the folder test runs as

const QString kSaltos = QStringLiteral("\\r\\n\\r\\n"); // as the dialog log writes line breaks
const QString kDanada = QStringLiteral("ERROR... LA BASE DE DATOS ESTÁ DAÑADA!!!");
const QString kNoEsBase = QStringLiteral(
    "El archivo de la Base de Datos no es una base de datos del programa, asigne una ruta válida en el menú "
    "'Red' del programa.");
const QString kSinBase =
    QStringLiteral("No se encuentra la Base de Datos, asigne una ruta válida en el menú 'Red' del programa.");
const QString kOtraTerminal = QStringLiteral(
    "Otra terminal está actualizando la Base de Datos, o la tiene abierta mientras este programa "
    "necesita actualizarla.");
const QString kMedicoDePrueba = QStringLiteral("Como el sistema detectó que No existe ningún Médico cargado");

QString soloLectura(const QString& carpeta) {
    return QStringLiteral(
               "La carpeta '%1' es de solo lectura: el programa no puede guardar en ella los datos ni "
               "los archivos de la Base de Datos.")
        .arg(carpeta);
}

// One dialog of the log: title, icon, buttons, text, answer.
struct Dialogo {
    QString titulo, icono, botones, texto, respuesta;
};

// Where one run of the start-up ended.
struct Resultado {
    int salida = -1;
    QString estado; // "baseverificada=.. iniciocompleto=.. sistema=.. acceso=.."
    std::vector<Dialogo> dialogos;
    bool tieneTexto(const QString& parte) const {
        for (const Dialogo& d : dialogos)
            if (d.texto.contains(parte)) return true;
        return false;
    }
    std::string describir() const {
        std::string s = "salida " + std::to_string(salida) + " " + estado.toStdString() + "\n";
        for (const Dialogo& d : dialogos)
            s += (d.titulo + " | " + d.icono + " | " + d.texto + " | " + d.respuesta).toStdString() + "\n";
        return s;
    }
};

QString programa(const QString& nombre) {
    return qEnvironmentVariable("ORBELIA_PROGRAMA") + u'/' + nombre;
}

void copiar(const QString& origen, const QString& destino) {
    QFile::remove(destino);
    ASSERT_TRUE(QFile::copy(origen, destino)) << destino.toStdString();
    QFile::setPermissions(destino,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void escribir(const QString& archivo, const QByteArray& bytes) {
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Every file of a folder and what it holds, to show that a failed start changed nothing.
std::map<QString, QByteArray> huella(const QString& carpeta) {
    std::map<QString, QByteArray> archivos;
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        if (ruta.endsWith(QStringLiteral(".bloqueo"))) continue; // the lock file holds nothing
        QFile f(ruta);
        f.open(QIODevice::ReadOnly);
        archivos[ruta] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    return archivos;
}

// A program process that runs the start-up in `carpeta`, answering its dialogs from `respuestas`.
class Arranque {
public:
    Arranque(const QString& carpeta, const QStringList& respuestas, std::optional<uid_t> cuenta = {},
             int esperaMs = 60000) {
        ::chmod(QFile::encodeName(registros_.path()).constData(), 0777);
        escribir(guion(), respuestas.join(u'\n').toUtf8());
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("ORBELIA_PROGRAMA_CARPETA"), carpeta);
        entorno.insert(QStringLiteral("ORBELIA_DIALOGOS"), guion());
        entorno.insert(QStringLiteral("ORBELIA_DIALOGOS_LOG"), registro());
        entorno.insert(QStringLiteral("HOME"), registros_.path());
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        proceso_.setProcessEnvironment(entorno);
        QStringList argumentos{QString::number(esperaMs)};
        if (cuenta) {
            argumentos.prepend(QStringLiteral(ORBELIA_ARRANQUE_PRUEBA));
            argumentos.prepend(QStringLiteral("--clear-groups"));
            argumentos.prepend(QStringLiteral("--regid=%1").arg(*cuenta));
            argumentos.prepend(QStringLiteral("--reuid=%1").arg(*cuenta));
            proceso_.start(QStringLiteral("setpriv"), argumentos);
        } else {
            proceso_.start(QStringLiteral(ORBELIA_ARRANQUE_PRUEBA), argumentos);
        }
    }

    Resultado esperar() {
        Resultado r;
        if (!proceso_.waitForFinished(180000)) proceso_.kill();
        proceso_.waitForFinished();
        r.salida = proceso_.exitStatus() == QProcess::NormalExit ? proceso_.exitCode() : -1;
        r.estado = QString::fromUtf8(proceso_.readAllStandardOutput()).trimmed();
        const QString errores = QString::fromUtf8(proceso_.readAllStandardError()).trimmed();
        if (r.salida != 0 && !errores.isEmpty()) r.estado += QStringLiteral(" [") + errores.right(500) + u']';
        QFile log(registro());
        if (log.open(QIODevice::ReadOnly))
            for (const QString& linea : QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
                const QStringList c = linea.split(u'\t');
                r.dialogos.push_back({c.value(0), c.value(1), c.value(2), c.value(3), c.value(4)});
            }
        return r;
    }

private:
    QString guion() const { return registros_.filePath(QStringLiteral("respuestas.txt")); }
    QString registro() const { return registros_.filePath(QStringLiteral("dialogos.log")); }

    QTemporaryDir registros_;
    QProcess proceso_;
};

Resultado arrancar(const QString& carpeta, const QStringList& respuestas = {},
                   std::optional<uid_t> cuenta = {}, int esperaMs = 60000) {
    Arranque a(carpeta, respuestas, cuenta, esperaMs);
    return a.esperar();
}

class ArranqueEnProceso : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(prueba::plantillaActualizada().isEmpty());
        ::chmod(QFile::encodeName(raiz_.path()).constData(), 0755);
    }

    // A program folder with the settings files a first start leaves, and `base` as Datos.mdb.
    QString carpeta(const QString& nombre, const std::function<void(const QString&)>& base) {
        const QString ruta = raiz_.filePath(nombre);
        EXPECT_TRUE(QDir().mkpath(ruta));
        ::chmod(QFile::encodeName(ruta).constData(), 0755);
        copiar(programa(QStringLiteral("orbelia.ini")), ruta + QStringLiteral("/orbelia.ini"));
        const QByteArray anterior = qgetenv("ORBELIA_PROGRAMA_CARPETA");
        qputenv("ORBELIA_PROGRAMA_CARPETA", ruta.toUtf8());
        core::crearsetup();
        core::leerred();
        qputenv("ORBELIA_PROGRAMA_CARPETA", anterior);
        if (base) base(ruta + QStringLiteral("/Datos.mdb"));
        return ruta;
    }

    static void baseSana(const QString& archivo) { copiar(prueba::plantillaActualizada(), archivo); }

    QTemporaryDir raiz_;
};

struct Falla {
    const char* nombre;
    std::function<void(const QString&)> base; // makes Datos.mdb
    QString mensaje;                          // the start of the one message shown
};

// Each fault of the database file is told by its own message, once; a healthy file is never
// called damaged; nothing in the folder changes.
TEST_F(ArranqueEnProceso, CadaFallaDeLaBaseConSuMensaje) {
    const std::vector<Falla> fallas = {
        {"bytes_al_azar",
         [](const QString& a) {
             QByteArray bytes(64 * 1024, '\0');
             for (char& c : bytes)
                 c = char(QRandomGenerator::global()->bounded(256));
             escribir(a, bytes);
         },
         kNoEsBase},
        {"cero_bytes", [](const QString& a) { escribir(a, {}); }, kNoEsBase},
        {"texto",
         [](const QString& a) {
             escribir(a, QByteArray("Pacientes;Turnos\r\nPérez;10:00\r\n").repeated(200));
         },
         kNoEsBase},
        {"sin_archivo", {}, kSinBase},
        {"danada",
         [](const QString& a) {
             baseSana(a);
             QFile f(a);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.seek(200);
             f.write(QByteArray(3800, '\x5a'));
         },
         kDanada},
    };
    for (const Falla& falla : fallas) {
        SCOPED_TRACE(falla.nombre);
        const QString ruta = carpeta(QString::fromUtf8(falla.nombre), falla.base);
        const auto antes = huella(ruta);
        const Resultado r = arrancar(ruta);
        EXPECT_EQ(r.salida, 0) << r.describir();
        EXPECT_TRUE(r.estado.startsWith(QStringLiteral("baseverificada=0 iniciocompleto=0 sistema=1")))
            << r.describir();
        ASSERT_EQ(r.dialogos.size(), 1u) << r.describir();
        EXPECT_TRUE(r.dialogos[0].texto.startsWith(falla.mensaje)) << r.describir();
        EXPECT_EQ(r.dialogos[0].titulo, QStringLiteral("Error..."));
        EXPECT_EQ(huella(ruta), antes);
    }
}

// A folder (and files) the account cannot write: said once, naming the folder, and nothing tried.
TEST_F(ArranqueEnProceso, CarpetaSinPermisoDeEscritura) {
    const QString ruta = carpeta(QStringLiteral("solo lectura"), baseSana);
    for (const QString& nombre : QDir(ruta).entryList(QDir::Files))
        ::chmod(QFile::encodeName(ruta + u'/' + nombre).constData(), 0644);
    const auto antes = huella(ruta);
    const Resultado r = arrancar(ruta, {}, kNadie);
    EXPECT_EQ(r.salida, 0) << r.describir();
    ASSERT_EQ(r.dialogos.size(), 1u) << r.describir();
    EXPECT_TRUE(r.dialogos[0].texto.startsWith(soloLectura(ruta))) << r.describir();
    EXPECT_FALSE(r.tieneTexto(kDanada));
    EXPECT_TRUE(r.estado.startsWith(QStringLiteral("baseverificada=0"))) << r.describir();
    EXPECT_EQ(huella(ruta), antes);
    EXPECT_EQ(QDir(ruta).entryList(QDir::Files | QDir::Hidden).size(), 4); // nothing new beside
}

// A database file the account cannot write, in a folder it can: the message names the file.
TEST_F(ArranqueEnProceso, BaseDeSoloLecturaEnCarpetaEscribible) {
    const QString ruta = carpeta(QStringLiteral("base fija"), baseSana);
    for (const QString& nombre : QDir(ruta).entryList(QDir::Files | QDir::Hidden))
        ::chown(QFile::encodeName(ruta + u'/' + nombre).constData(), kNadie, kNadie);
    ::chown(QFile::encodeName(ruta).constData(), kNadie, kNadie);
    ::chmod(QFile::encodeName(ruta + QStringLiteral("/Datos.mdb")).constData(), 0440);
    const Resultado r = arrancar(ruta, {}, kNadie);
    EXPECT_EQ(r.salida, 0) << r.describir();
    EXPECT_TRUE(r.tieneTexto(
        QStringLiteral("El archivo de la Base de Datos '%1/Datos.mdb' es de solo lectura").arg(ruta)))
        << r.describir();
    EXPECT_FALSE(r.tieneTexto(soloLectura(ruta))) << r.describir();
}

// A setup.dat the account cannot write: the start goes on with its settings and says so once.
TEST_F(ArranqueEnProceso, SetupDeSoloLectura) {
    const QString ruta = carpeta(QStringLiteral("setup"), baseSana);
    for (const QString& nombre : QDir(ruta).entryList(QDir::Files))
        ::chown(QFile::encodeName(ruta + u'/' + nombre).constData(), kNadie, kNadie);
    ::chown(QFile::encodeName(ruta).constData(), kNadie, kNadie);
    ::chmod(QFile::encodeName(ruta + QStringLiteral("/setup.dat")).constData(), 0444);
    const Resultado r = arrancar(ruta, {}, kNadie);
    EXPECT_EQ(r.salida, 0) << r.describir();
    EXPECT_TRUE(r.estado.startsWith(QStringLiteral("baseverificada=1 iniciocompleto=1"))) << r.describir();
    int avisos = 0;
    for (const Dialogo& d : r.dialogos) {
        EXPECT_NE(d.titulo, QStringLiteral("Error...")) << r.describir();
        if (d.texto.startsWith(
                QStringLiteral("El archivo de configuración '%1/setup.dat' es de solo lectura").arg(ruta)))
            ++avisos;
    }
    EXPECT_EQ(avisos, 1) << r.describir();
}

// A folder whose path holds `;`, `=`, quotes, spaces and accents works as any other.
TEST_F(ArranqueEnProceso, RutaConSignos) {
    const QString ruta = carpeta(QStringLiteral("datos;2024=a 'ñ\" b"), {});
    copiar(programa(QStringLiteral("Datos_Vacio.mdb")), ruta + QStringLiteral("/Datos_Vacio.mdb"));
    const Resultado r = arrancar(ruta);
    EXPECT_EQ(r.salida, 0) << r.describir();
    EXPECT_TRUE(r.estado.startsWith(QStringLiteral("baseverificada=1 iniciocompleto=1 sistema=1")))
        << r.describir();
    for (const Dialogo& d : r.dialogos)
        EXPECT_NE(d.titulo, QStringLiteral("Error...")) << r.describir();
    EXPECT_TRUE(r.tieneTexto(kMedicoDePrueba));
}

// A copy of the template left by a start that was killed is removed by the next one.
TEST_F(ArranqueEnProceso, LaCopiaDeUnArranqueInterrumpidoSeBorra) {
    const QString ruta = carpeta(QStringLiteral("copia"), {});
    copiar(programa(QStringLiteral("Datos_Vacio.mdb")), ruta + QStringLiteral("/Datos_Vacio.mdb"));
    const QString sobrante = ruta + QStringLiteral("/Datos.mdb.Ab12Cd.copia");
    escribir(sobrante, QByteArray("a medias"));
    const Resultado r = arrancar(ruta);
    EXPECT_EQ(r.salida, 0) << r.describir();
    EXPECT_TRUE(QFile::exists(ruta + QStringLiteral("/Datos.mdb")));
    EXPECT_FALSE(QFile::exists(sobrante));
}

// A database file left open to every account (copied in by hand, made under another umask) is closed
// to other accounts at the start.
TEST_F(ArranqueEnProceso, UnaBaseAbiertaATodosSeCierraAlArrancar) {
    const QString ruta = carpeta(QStringLiteral("abierta"), baseSana);
    const QByteArray base = QFile::encodeName(ruta + QStringLiteral("/Datos.mdb"));
    ASSERT_EQ(::chmod(base.constData(), 0666), 0);
    const Resultado r = arrancar(ruta);
    EXPECT_EQ(r.salida, 0) << r.describir();
    struct stat estado {};
    ASSERT_EQ(::stat(base.constData(), &estado), 0);
    EXPECT_EQ(estado.st_mode & 0777, 0660u);
}

// Another workstation holding the file for itself: the start waits, then offers to retry; given up,
// the main window opens bare and nothing else is shown.
TEST_F(ArranqueEnProceso, BaseEnUsoExclusivo) {
    const QString ruta = carpeta(QStringLiteral("en uso"), baseSana);
    const auto antes = huella(ruta);
    std::optional<db::UsoExclusivo> uso(std::in_place, ruta + QStringLiteral("/Datos.mdb"));
    const Resultado r = arrancar(ruta, {QStringLiteral("Cancelar")}, {}, 0);
    uso.reset();
    EXPECT_EQ(r.salida, 0) << r.describir();
    ASSERT_EQ(r.dialogos.size(), 1u) << r.describir();
    EXPECT_TRUE(r.dialogos[0].texto.startsWith(kOtraTerminal)) << r.describir();
    EXPECT_EQ(r.dialogos[0].botones, QStringLiteral("ReintentarCancelar"));
    EXPECT_TRUE(r.estado.startsWith(QStringLiteral("baseverificada=0 iniciocompleto=0 sistema=1")))
        << r.describir();
    EXPECT_EQ(huella(ruta), antes);
}

// Four workstations starting together, on a new program folder and on an older database that
// needs the upgrade: all reach the main window without an error, one upgrades, one sample
// professional is made and the schema is the full one.
TEST_F(ArranqueEnProceso, CuatroTerminalesALaVez) {
    std::vector<db::InfoTabla> esperadas;
    {
        db::Conexion referencia(db::ParametrosConexion::jet(prueba::plantillaActualizada()));
        esperadas = referencia.catalogo().tablas();
    }
    const auto columnas = [](db::Conexion& cn, const QString& tabla) {
        QStringList nombres;
        for (const auto& c : cn.catalogo().columnas(tabla))
            nombres << c.nombre.toLower();
        nombres.sort();
        return nombres;
    };
    for (const bool nueva : {true, false}) {
        SCOPED_TRACE(nueva ? "carpeta nueva" : "base anterior");
        const QString ruta = raiz_.filePath(nueva ? QStringLiteral("nueva") : QStringLiteral("anterior"));
        ASSERT_TRUE(QDir().mkpath(ruta));
        copiar(programa(QStringLiteral("orbelia.ini")), ruta + QStringLiteral("/orbelia.ini"));
        copiar(programa(QStringLiteral("Datos_Vacio.mdb")),
               ruta + (nueva ? QStringLiteral("/Datos_Vacio.mdb") : QStringLiteral("/Datos.mdb")));
        std::vector<std::unique_ptr<Arranque>> terminales;
        for (int i = 0; i < 4; ++i)
            terminales.push_back(std::make_unique<Arranque>(ruta, QStringList{}));
        int medicos = 0, avisosActualizacion = 0;
        for (auto& t : terminales) {
            const Resultado r = t->esperar();
            EXPECT_EQ(r.salida, 0) << r.describir();
            EXPECT_TRUE(r.estado.startsWith(QStringLiteral("baseverificada=1 iniciocompleto=1 sistema=1")))
                << r.describir();
            for (const Dialogo& d : r.dialogos) {
                EXPECT_NE(d.titulo, QStringLiteral("Error...")) << r.describir();
                if (d.texto.startsWith(kMedicoDePrueba)) ++medicos;
                if (d.texto.startsWith(QStringLiteral("El sistema actualizó la base de datos")))
                    ++avisosActualizacion;
            }
        }
        EXPECT_EQ(medicos, 1);
        EXPECT_EQ(avisosActualizacion, 1);
        db::Conexion cn(db::ParametrosConexion::jet(ruta + QStringLiteral("/Datos.mdb")));
        EXPECT_EQ(
            db::Registros(cn, QStringLiteral("SELECT id FROM [Lista Doctores] WHERE tipo = 0")).cantidad(),
            1);
        db::Registros sello(cn, QStringLiteral("SELECT versionprograma FROM [Config]"));
        EXPECT_EQ(sello.valor("versionprograma").aTexto(), QStringLiteral("1.73.8"));
        db::Conexion referencia(db::ParametrosConexion::jet(prueba::plantillaActualizada()));
        const auto tablas = cn.catalogo().tablas();
        ASSERT_EQ(tablas.size(), esperadas.size());
        for (const auto& tabla : esperadas)
            EXPECT_EQ(columnas(cn, tabla.nombre), columnas(referencia, tabla.nombre))
                << tabla.nombre.toStdString();
    }
}

// What a compaction and a backup killed half-way left (their copies and journals) is gone after the
// next start, which takes the file for itself before anything else.
TEST_F(ArranqueEnProceso, RestosDeTareasInterrumpidasAlIniciar) {
    const QString ruta = carpeta(QStringLiteral("restos"), baseSana);
    const QStringList restos = {QStringLiteral("Datos2.mdb"), QStringLiteral("Datos2.mdb-journal"),
                                QStringLiteral("Datos.mdb.nuevo"),
                                QStringLiteral("Backup Datos (202401011200).mdb.nuevo"),
                                QStringLiteral("Backup Datos (202401011200).mdb.nuevo-journal")};
    for (const QString& nombre : restos) {
        copiar(prueba::plantillaActualizada(), ruta + u'/' + nombre);
        QFile f(ruta + u'/' + nombre);
        ASSERT_TRUE(f.resize(f.size() / 2)); // cut where the task was killed
    }
    const Resultado r = arrancar(ruta);
    EXPECT_EQ(r.salida, 0) << r.describir();
    EXPECT_TRUE(r.estado.startsWith(QStringLiteral("baseverificada=1 iniciocompleto=1"))) << r.describir();
    for (const QString& nombre : restos)
        EXPECT_FALSE(QFile::exists(ruta + u'/' + nombre)) << nombre.toStdString();
}

// Under umask 000, what a first start and a backup make is closed to other accounts; ruta.dat,
// which holds the server password, to everyone but its owner, even when it was wider before.
TEST_F(ArranqueEnProceso, ModosDeLosArchivosConUmaskCero) {
    const QString ruta = raiz_.filePath(QStringLiteral("modos"));
    ASSERT_TRUE(QDir().mkpath(ruta));
    copiar(programa(QStringLiteral("orbelia.ini")), ruta + QStringLiteral("/orbelia.ini"));
    copiar(programa(QStringLiteral("Datos_Vacio.mdb")), ruta + QStringLiteral("/Datos_Vacio.mdb"));
    escribir(ruta + QStringLiteral("/ruta.dat"), QByteArray(core::RegistroRuta::tamano, '\0'));
    ::chmod(QFile::encodeName(ruta + QStringLiteral("/ruta.dat")).constData(), 0666);
    const mode_t anterior = ::umask(0);
    const Resultado r = arrancar(ruta);
    const QString respaldo = ruta + QStringLiteral("/Backup Datos (202401011200).mdb");
    db::copiarEnLinea(ruta + QStringLiteral("/Datos.mdb"), respaldo);
    ::umask(anterior);
    EXPECT_EQ(r.salida, 0) << r.describir();
    const auto modo = [](const QString& archivo) {
        struct stat estado {};
        EXPECT_EQ(::stat(QFile::encodeName(archivo).constData(), &estado), 0) << archivo.toStdString();
        return estado.st_mode & 0777;
    };
    for (const char* nombre :
         {"Datos.mdb", "Datos.mdb.bloqueo", "setup.dat", "Backup Datos (202401011200).mdb"})
        EXPECT_EQ(modo(ruta + u'/' + QString::fromUtf8(nombre)) & 0007, 0u) << nombre;
    EXPECT_EQ(modo(ruta + QStringLiteral("/ruta.dat")), 0600u);
}

} // namespace
