#include "core/copia.h"
#include "core/verificacion.h"
#include "platform/db/registros.h"
#include "shell/respaldos_logica.h"
#include "shell/sistema.h"
#include "support/dialogos_prueba.h"
#include "support/entorno_arranque.h"
#include "support/ruta_servidor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <sys/stat.h>

namespace {

using namespace Qt::StringLiterals;
namespace db = platform::db;
namespace dialogos = platform::dialogos;
namespace respaldos = shell::respaldos;
using db::TipoColumna;
using prueba::columna;

const QString kTerminada =
    u"Copia de la Base de Datos Terminada.\r\n\r\nSe hizo la copia en la ubicación ' "_s;

TEST(OrdenVolcado, LosDatosDeConexionVanPorElEntornoYNuncaEnLosArgumentos) {
    core::servidorsql = u"db.example\\5433"_s;
    core::usuariosql = u"operador"_s;
    core::clavesql = u"s3creta; -h otro"_s;
    core::basesql = u"Clinica"_s;
    const auto orden = respaldos::ordenVolcado(u"/tmp/una carpeta/Datos.bak"_s);
    EXPECT_TRUE(QFileInfo(orden.programa).fileName() == u"pg_dump"_s) << orden.programa.toStdString();
    EXPECT_EQ(orden.argumentos, QStringList({u"--format=custom"_s, u"--no-password"_s,
                                             u"--file=/tmp/una carpeta/Datos.bak"_s}));
    EXPECT_EQ(orden.entorno.value(u"PGHOST"_s), u"db.example"_s);
    EXPECT_EQ(orden.entorno.value(u"PGPORT"_s), u"5433"_s);
    EXPECT_EQ(orden.entorno.value(u"PGUSER"_s), u"operador"_s);
    EXPECT_EQ(orden.entorno.value(u"PGPASSWORD"_s), u"s3creta; -h otro"_s);
    EXPECT_EQ(orden.entorno.value(u"PGDATABASE"_s), u"clinica"_s); // as the connection folds it
    for (const QString& argumento : orden.argumentos)
        EXPECT_FALSE(argumento.contains(u"s3creta"_s));

    core::servidorsql = u"(local)\\SQLEXPRESS"_s; // this machine's socket, default port
    const auto local = respaldos::ordenVolcado(u"/tmp/Datos.bak"_s);
    EXPECT_EQ(local.entorno.value(u"PGHOST"_s), qEnvironmentVariable("PGHOST"));
    EXPECT_EQ(local.entorno.value(u"PGPORT"_s), qEnvironmentVariable("PGPORT"));
    core::servidorsql.clear();
    core::usuariosql.clear();
    core::clavesql.clear();
    core::basesql.clear();
}

TEST(CarpetaRespaldoSalida, EnLaCarpetaDelUsuario) {
    EXPECT_EQ(respaldos::carpetaRespaldoSalida(), QDir::homePath() + u"/BackupSQL-Orbelia"_s);
}

// What the archive lists, through the restore tool beside the dump tool; empty when it is no archive.
QString listarArchivo(const QString& archivo) {
    const QString dump = respaldos::ordenVolcado(archivo).programa;
    QString restore = QFileInfo(dump).dir().filePath(u"pg_restore"_s);
    if (!QFileInfo(restore).isExecutable()) restore = u"pg_restore"_s;
    QProcess proceso;
    proceso.start(restore, {u"--list"_s, archivo});
    if (!proceso.waitForFinished(-1) || proceso.exitCode() != 0) return {};
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// The main window on a server database of the test server, reached through ruta.dat.
class RespaldosServidor : public ::testing::Test {
protected:
    void SetUp() override {
        const auto motores = prueba::motoresDePrueba();
        if (std::find(motores.begin(), motores.end(), prueba::MotorPrueba::Postgres) == motores.end())
            GTEST_SKIP() << "no test server";
        crearBase();
        carpeta_ = std::make_unique<prueba::CarpetaPrograma>();
        ASSERT_TRUE(casa_.isValid() && destino_.isValid());
        casaAnterior_ = qgetenv("HOME");
        qputenv("HOME", casa_.path().toUtf8());
        apuntarAlServidor(false);
        core::crearsetup();
        core::leerred();
        core::prepararDialecto();
        core::abrirconexion();
        crearTablas();
        core::baseverificada = core::iniciocompleto = 0; // the main window's load opens nothing
        sistema_ = &core::ventana<shell::sistema>();
        sistema_->timerbackup->stop();
        core::baseverificada = core::iniciocompleto = 1;
        core::conexion.ejecutar(
            u"INSERT INTO [Lista Doctores] (tipo, NomDoc, accesobackup) VALUES (0, 'Ana', -1)"_s);
        db::Registros rs(core::conexion, u"SELECT id FROM [Lista Doctores]"_s);
        prueba::CarpetaPrograma::usuarioActivo(static_cast<int>(rs.valor("id").aEntero()));
        QDir().mkpath(carpeta_->ruta(u"Imagenes/Fotos"_s));
        escribir(carpeta_->ruta(u"Imagenes/firma1"_s), "firma");
        escribir(carpeta_->ruta(u"Imagenes/Fotos/Foto7"_s), "foto");
        dialogos::usarGuion();
    }

    void TearDown() override {
        prueba::mostrarDialogosSiFallo();
        if (sistema_) {
            core::baseverificada = 0;
            core::conexion.cerrar();
            sistema_->descargar(); // with no reachable database the shut-down writes nothing
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        carpeta_.reset();
        if (!cadena_.base.isEmpty()) prueba::eliminarBasePostgres(cadena_);
        if (!casaAnterior_.isNull()) qputenv("HOME", casaAnterior_);
    }

    // A database of its own whose name fits the 20 characters of ruta.dat.
    void crearBase() {
        const QString nombre = u"Resp_%1"_s.arg(QRandomGenerator::global()->generate(), 0, 36);
        db::Conexion maestra(cadenaServidor(u"master"_s));
        maestra.ejecutar(u"CREATE DATABASE [%1]"_s.arg(nombre));
        cadena_ = cadenaServidor(nombre);
    }
    static db::ParametrosConexion cadenaServidor(const QString& base) {
        return prueba::parametrosServidor(base);
    }

    void crearTablas() {
        auto& cn = core::conexion;
        prueba::crearTabla(cn, "Lista Doctores",
                           {prueba::clave(), columna("tipo", TipoColumna::SmallInt),
                            columna("NomDoc", TipoColumna::VarWChar, 50),
                            columna("accesobackup", TipoColumna::Boolean)});
        prueba::crearTabla(cn, "Config", {columna("hacerbackupautomatico", TipoColumna::SmallInt)});
        cn.ejecutar(u"INSERT INTO [Config] (hacerbackupautomatico) VALUES (1)"_s);
        prueba::crearTabla(
            cn, "Historial",
            {prueba::clave(), columna("fecha", TipoColumna::Date), columna("iddoctor", TipoColumna::Integer),
             columna("equipo", TipoColumna::VarWChar, 100), columna("ventana", TipoColumna::VarWChar, 100),
             columna("accion", TipoColumna::VarWChar, 250)});
    }

    void apuntarAlServidor(bool cliente) { prueba::apuntarRutaAlServidor(cadena_, cliente); }

    static void escribir(const QString& ruta, const QByteArray& datos) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
    }
    static QByteArray leer(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    shell::sistema& sistema() { return *sistema_; }
    QString destino(const QString& nombre = {}) const {
        return nombre.isEmpty() ? destino_.path() : destino_.filePath(nombre);
    }
    QString casa(const QString& nombre) const { return casa_.filePath(nombre); }
    int lineasHistorial(const QString& ventana, const QString& accion) {
        db::Registros rs(core::conexion, u"SELECT id FROM Historial WHERE ventana = ? AND accion = ?"_s,
                         {ventana, accion});
        return rs.cantidad();
    }

    const dialogos::Mostrado& unico(const QString& clase) {
        const auto& mostrados = dialogos::mostrados();
        const auto encontrado =
            std::find_if(mostrados.begin(), mostrados.end(),
                         [&clase](const dialogos::Mostrado& m) { return m.clase == clase; });
        static const dialogos::Mostrado ninguno;
        EXPECT_EQ(std::count_if(mostrados.begin(), mostrados.end(),
                                [&clase](const dialogos::Mostrado& m) { return m.clase == clase; }),
                  1);
        return encontrado == mostrados.end() ? ninguno : *encontrado;
    }

private:
    db::ParametrosConexion cadena_;
    std::unique_ptr<prueba::CarpetaPrograma> carpeta_;
    QTemporaryDir casa_, destino_;
    QByteArray casaAnterior_;
    shell::sistema* sistema_ = nullptr;
};

TEST_F(RespaldosServidor, BackupEnLaCarpetaElegidaConLasImagenes) {
    dialogos::usarGuion({destino() + u"/"_s});
    sistema().mencopia_Click();

    const QString archivo = destino(u"Datos.bak"_s);
    const QString lista = listarArchivo(archivo);
    EXPECT_TRUE(lista.contains(u"TABLE DATA public lista doctores"_s)) << lista.toStdString();
    EXPECT_EQ(leer(destino(u"Imagenes/firma1"_s)), "firma");
    EXPECT_EQ(leer(destino(u"Imagenes/Fotos/Foto7"_s)), "foto");
    EXPECT_FALSE(QFileInfo::exists(archivo + u".nuevo"_s));

    const auto& carpeta = unico(u"carpeta"_s);
    EXPECT_EQ(carpeta.titulo,
              u"Seleccione la ubicación donde se guardará una copia de la base de datos y las "
              "imágenes del sistema."_s);
    const auto& listo = unico(u"mensaje"_s);
    EXPECT_EQ(listo.texto, kTerminada + destino() + u" '."_s); // the trailing separator dropped
    EXPECT_EQ(listo.titulo, u"Listo"_s);
    EXPECT_EQ(listo.icono, dialogos::Icono::Informacion);
    EXPECT_EQ(lineasHistorial(u"Backup (Copia de Seguridad)"_s,
                              u"Se hizo una copia de seguridad en "_s + destino() + u"."_s),
              1);
}

TEST_F(RespaldosServidor, UnaUbicacionInexistenteVuelveAPreguntar) {
    dialogos::usarGuion({destino(u"no existe"_s), u"Aceptar"_s, destino()});
    sistema().mencopia_Click();
    const auto& mostrados = dialogos::mostrados();
    ASSERT_EQ(mostrados.size(), 4u);
    EXPECT_EQ(mostrados[0].clase, u"carpeta"_s);
    EXPECT_EQ(mostrados[1].texto,
              u"La ubicación seleccionada no es válida para almacenar la copia de seguridad del sistema."_s);
    EXPECT_EQ(mostrados[1].titulo, u"Error..."_s);
    EXPECT_EQ(mostrados[1].icono, dialogos::Icono::Critico);
    EXPECT_EQ(mostrados[2].clase, u"carpeta"_s);
    EXPECT_EQ(mostrados[3].texto, kTerminada + destino() + u" '."_s);
    EXPECT_FALSE(listarArchivo(destino(u"Datos.bak"_s)).isEmpty());
}

TEST_F(RespaldosServidor, CanceladoNoHaceNada) {
    sistema().mencopia_Click();
    EXPECT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(QDir(destino()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    EXPECT_FALSE(core::ventanas().existe(u"copia"_s));
}

TEST_F(RespaldosServidor, UnClienteDeRedNoHaceBackup) {
    apuntarAlServidor(true);
    sistema().mencopia_Click();
    const auto& aviso = unico(u"mensaje"_s);
    EXPECT_EQ(aviso.texto, u"Esta opción sólo está disponible desde la PC servidor."_s);
    EXPECT_EQ(aviso.titulo, u"Atención..."_s);
    EXPECT_EQ(aviso.icono, dialogos::Icono::Informacion);
    EXPECT_EQ(dialogos::mostrados().size(), 1u);
}

// A failed dump is reported and leaves the previous backup of the folder as it was.
TEST_F(RespaldosServidor, UnVolcadoFallidoSeInformaYConservaElAnterior) {
    escribir(destino(u"Datos.bak"_s), "anterior");
    core::basesql = u"no_existe_esta_base"_s;
    dialogos::usarGuion({destino()});
    sistema().mencopia_Click();
    const auto& error = unico(u"mensaje"_s);
    EXPECT_EQ(error.titulo, u"Error..."_s);
    EXPECT_EQ(error.icono, dialogos::Icono::Critico);
    EXPECT_TRUE(error.texto.startsWith(u'(')) << error.texto.toStdString();
    EXPECT_TRUE(error.texto.contains(u"no_existe_esta_base"_s)) << error.texto.toStdString();
    EXPECT_EQ(leer(destino(u"Datos.bak"_s)), "anterior");
    EXPECT_FALSE(QFileInfo::exists(destino(u"Datos.bak.nuevo"_s)));
    EXPECT_EQ(lineasHistorial(u"Backup (Copia de Seguridad)"_s,
                              u"Se hizo una copia de seguridad en "_s + destino() + u"."_s),
              0);
}

TEST_F(RespaldosServidor, UnaCopiaDeImagenesFallidaNoImpideElBackup) {
    escribir(destino(u"Imagenes"_s), "no es carpeta");
    dialogos::usarGuion({destino()});
    sistema().mencopia_Click();
    EXPECT_FALSE(listarArchivo(destino(u"Datos.bak"_s)).isEmpty());
    EXPECT_EQ(unico(u"mensaje"_s).texto, kTerminada + destino() + u" '."_s);
}

TEST_F(RespaldosServidor, BackupAlSalirEnLaCarpetaDelUsuarioConLaBaseDeRutaDat) {
    sistema().respaldoalsalir();
    const QString lista = listarArchivo(casa(u"BackupSQL-Orbelia/Datos.bak"_s));
    EXPECT_TRUE(lista.contains(u"dbname: "_s + core::basesql.toLower(), Qt::CaseInsensitive))
        << lista.toStdString();
    EXPECT_NE(core::basesql.toLower(), u"datos"_s);
    EXPECT_FALSE(QFileInfo::exists(casa(u"BackupSQL-Orbelia/Imagenes"_s)));
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(db::Registros(core::conexion, u"SELECT id FROM Historial"_s).cantidad(), 0);
}

// A full dump is never open to other accounts, whatever the umask or the folder's earlier mode.
TEST_F(RespaldosServidor, ElBackupAlSalirSoloLoLeenElDuenioYSuGrupo) {
    for (const mode_t mascara : {mode_t{022}, mode_t{0}}) {
        SCOPED_TRACE(mascara);
        QDir(casa(u"BackupSQL-Orbelia"_s)).removeRecursively();
        const mode_t anterior = ::umask(mascara);
        sistema().respaldoalsalir();
        ::umask(anterior);
        const auto modo = [](const QString& ruta) {
            struct stat estado {};
            EXPECT_EQ(::stat(QFile::encodeName(ruta).constData(), &estado), 0) << ruta.toStdString();
            return estado.st_mode & 0777;
        };
        EXPECT_EQ(modo(casa(u"BackupSQL-Orbelia"_s)), 0750u);
        EXPECT_EQ(modo(casa(u"BackupSQL-Orbelia/Datos.bak"_s)), 0640u);
    }
    ::chmod(QFile::encodeName(casa(u"BackupSQL-Orbelia"_s)).constData(), 0777);
    sistema().respaldoalsalir();
    struct stat estado {};
    ::stat(QFile::encodeName(casa(u"BackupSQL-Orbelia"_s)).constData(), &estado);
    EXPECT_EQ(estado.st_mode & 0777, 0750u);
}

TEST_F(RespaldosServidor, SinBackupAlSalirConElAjusteApagadoOEnUnCliente) {
    core::conexion.ejecutar(u"UPDATE [Config] SET hacerbackupautomatico = 0"_s);
    sistema().respaldoalsalir();
    EXPECT_FALSE(QFileInfo::exists(casa(u"BackupSQL-Orbelia"_s)));

    core::conexion.ejecutar(u"UPDATE [Config] SET hacerbackupautomatico = 1"_s);
    apuntarAlServidor(true);
    sistema().respaldoalsalir();
    EXPECT_FALSE(QFileInfo::exists(casa(u"BackupSQL-Orbelia"_s)));
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_F(RespaldosServidor, ElTemporizadorNuncaCopiaEnElServidor) {
    for (int i = 0; i < 20; ++i)
        sistema().timerbackup_Timer();
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_TRUE(respaldos::listarRespaldos(core::carpetadatos).isEmpty());
}

} // namespace
