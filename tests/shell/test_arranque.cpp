#include "core/arranque.h"
#include "core/verificacion.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "schema/jet/actualizacion_jet.h"
#include "shell/programa.h"
#include "shell/sistema.h"
#include "support/entorno_arranque.h"
#include "support/ruta_servidor.h"
#include "users/acceso.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;

const QString kSinBase =
    QStringLiteral("No se encuentra la Base de Datos, asigne una ruta válida en el menú 'Red' del programa.");
const QString kMedicoDePrueba = QStringLiteral("Como el sistema detectó que No existe ningún Médico cargado, "
                                               "se procedió a crear uno de prueba. Al iniciar el "
                                               "sistema diríjase a la ventana 'Configuración', opción "
                                               "'Usuarios', para modificar los datos del médico creado.");

QString programa(const QString& nombre) {
    return qEnvironmentVariable("ORBELIA_PROGRAMA") + u'/' + nombre;
}

platform::db::ParametrosConexion cadenaJet(const QString& archivo) {
    return platform::db::ParametrosConexion::jet(archivo, QStringLiteral("x"));
}

bool mostrado(const QString& texto) {
    for (const auto& m : dialogos::mostrados())
        if (m.texto == texto) return true;
    return false;
}

class Arranque : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The main program's links, without the server upgrade.
        shell::prepararPrograma();
        core::EnlacesArranque enlaces = core::enlacesArranque();
        enlaces.actualizarbasesqlserver = {};
        core::enlazarArranque(std::move(enlaces));
    }

    // The template brought up to date by the real upgrade chain, once per build.
    static QString baseActualizada() { return prueba::baseActualizada(); }

    void SetUp() override {
        for (const char* nombre : {"Datos_Vacio.mdb", "orbelia.ini"})
            ASSERT_TRUE(
                QFile::copy(programa(QString::fromUtf8(nombre)), carpeta_.ruta(QString::fromUtf8(nombre))));
    }
    void TearDown() override { descargarVentanas(); }

    static void descargarVentanas() {
        core::descargarVentanas<users::acceso, shell::sistema>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs the start-up afresh, as a new process would.
    void arrancar() {
        descargarVentanas();
        core::conexion.cerrar();
        dialogos::usarGuion();
        core::iniciarprograma();
    }

    QString base() const { return carpeta_.ruta(QStringLiteral("Datos.mdb")); }
    void usarBaseActualizada() { ASSERT_TRUE(QFile::copy(baseActualizada(), base())); }
    void enLaBase(const QString& sql) { platform::db::Conexion(cadenaJet(base())).ejecutar(sql); }
    QString sello() {
        Registros rs(core::conexion, QStringLiteral("SELECT versionprograma FROM [Config]"));
        return rs.valor(QStringLiteral("versionprograma")).aTexto();
    }
    static bool sistemaVisible() {
        const auto* v = core::cargada<shell::sistema>();
        return v && v->isVisible();
    }

    prueba::CarpetaPrograma carpeta_;
};

TEST_F(Arranque, PrimerInicioEnUnaCarpetaNueva) {
    arrancar();

    QFile setup(carpeta_.ruta(QStringLiteral("setup.dat")));
    ASSERT_TRUE(setup.open(QIODevice::ReadOnly));
    const QByteArray bytesSetup = setup.readAll();
    ASSERT_EQ(bytesSetup.size(), core::RegistroSetup::tamano);
    const auto registro = core::RegistroSetup::desdeBytes(bytesSetup);
    EXPECT_EQ(registro.idusuarioactivo, 20);
    EXPECT_EQ(registro.intervaloagenda, 30);
    EXPECT_EQ(registro.intervalochat, 30);
    EXPECT_EQ(registro.infoadicional, 0);
    QFile ruta(carpeta_.ruta(QStringLiteral("ruta.dat")));
    ASSERT_TRUE(ruta.open(QIODevice::ReadOnly));
    const QByteArray bytesRuta = ruta.readAll();
    ASSERT_EQ(bytesRuta.size(), core::RegistroRuta::tamano);
    EXPECT_EQ(bytesRuta.mid(2, 250), QByteArray(250, ' '));
    EXPECT_EQ(bytesRuta.mid(252, 20), QByteArray(20, '\0'));
    EXPECT_EQ(bytesRuta.mid(472, 20), QByteArray(20, ' '));

    EXPECT_EQ(core::baseverificada, 1);
    EXPECT_EQ(core::basenueva, 1);
    EXPECT_EQ(core::iniciocompleto, 1);
    EXPECT_EQ(sello(), QStringLiteral("1.73.8"));
    EXPECT_EQ(Registros(core::conexion, QStringLiteral("SELECT id FROM [Lista Doctores] WHERE tipo = 0"))
                  .cantidad(),
              1);
    EXPECT_TRUE(mostrado(kMedicoDePrueba));
    ASSERT_TRUE(sistemaVisible());
    // The sample professional is user 20, the active user of a new setup.dat.
    EXPECT_EQ(core::ventana<shell::sistema>().panel(2).text(),
              QStringLiteral("Usuario Activo: Martín Gómez"));
    EXPECT_FALSE(core::cargada<users::acceso>());
}

TEST_F(Arranque, ConSelecusuarioAbreElAcceso) {
    usarBaseActualizada();
    enLaBase(QStringLiteral("UPDATE [Config] SET selecusuario = -1, versionprograma = '1.73.8'"));
    enLaBase(QStringLiteral("INSERT INTO [Lista Doctores] (NomDoc, tipo) VALUES ('Dra. Paz', 0)"));
    arrancar();
    EXPECT_EQ(core::basenueva, 0);
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(core::loginarranque, 1);
    auto& acceso = core::ventana<users::acceso>();
    EXPECT_TRUE(acceso.isVisible());
    const auto& usuarios = *acceso.lisusuarios;
    ASSERT_EQ(usuarios.cantidad(), 1);
    EXPECT_EQ(usuarios.texto(0), QStringLiteral("Dra. Paz"));
    EXPECT_EQ(acceso.focusWidget(), acceso.claveactual);
    EXPECT_FALSE(sistemaVisible());
}

TEST_F(Arranque, SinNingunaBaseMuestraElSistemaVacio) {
    QFile::remove(carpeta_.ruta(QStringLiteral("Datos_Vacio.mdb")));
    arrancar();
    EXPECT_FALSE(QFile::exists(base()));
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().texto, kSinBase);
    EXPECT_EQ(core::baseverificada, 0);
    EXPECT_EQ(core::iniciocompleto, 0);
    EXPECT_TRUE(sistemaVisible());
}

// A route file that cannot be read is said once, by its own error; no advice about a network share
// follows, since no data folder was ever named.
TEST_F(Arranque, UnRutaDatIlegibleDaSoloSuError) {
    ASSERT_TRUE(QDir().mkpath(carpeta_.ruta(QStringLiteral("ruta.dat"))));
    arrancar();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_TRUE(dialogos::mostrados().front().texto.startsWith(QStringLiteral("(75) ")));
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_EQ(core::baseverificada, 0);
    EXPECT_TRUE(sistemaVisible());
}

TEST_F(Arranque, UnaBaseExistenteNuncaSeReemplaza) {
    const QByteArray danada(4096, 'x');
    QFile archivo(base());
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(danada);
    archivo.close();
    arrancar();
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(archivo.readAll(), danada);
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    // Not a database at all: said so, without the advice to restore a backup over it.
    EXPECT_TRUE(dialogos::mostrados().front().texto.startsWith(
        QStringLiteral("El archivo de la Base de Datos no es una base de datos del programa")));
    EXPECT_EQ(core::baseverificada, 0);
    EXPECT_TRUE(sistemaVisible());
}

// On the server, a workstation starting while another upgrades the schema (holding the advisory
// lock) waits for it; after the bounded wait it says so and offers to retry, and given up the main
// window opens bare without other messages.
TEST_F(Arranque, EnElServidorEsperaALaTerminalQueActualiza) {
    if (qEnvironmentVariableIsEmpty("ORBELIA_PG_HOST")) GTEST_SKIP() << "sin servidor de pruebas";
    // A name that fits ruta.dat.
    platform::db::ParametrosConexion parametros = prueba::parametrosServidor(QStringLiteral("master"));
    parametros.base = QStringLiteral("espera%1").arg(QCoreApplication::applicationPid());
    platform::db::Conexion(prueba::parametrosServidor(QStringLiteral("master")))
        .ejecutar(QStringLiteral("CREATE DATABASE [%1]").arg(parametros.base));
    platform::db::Conexion otra(parametros);
    otra.ejecutar(QStringLiteral("CREATE TABLE [CIE10] (id INT)"));
    otra.ejecutar(QStringLiteral("INSERT INTO [CIE10] (id) VALUES (2)"));
    prueba::apuntarRutaAlServidor(parametros, false);
    Registros(otra, QStringLiteral("SELECT pg_advisory_lock(?) AS tomado"),
              {platform::db::Valor(core::llaveactualizacion)});
    const int espera = core::esperaotraterminal;
    core::esperaotraterminal = 300;
    descargarVentanas();
    core::conexion.cerrar();
    dialogos::usarGuion({QStringLiteral("Reintentar"), QStringLiteral("Cancelar")});
    core::iniciarprograma();
    core::esperaotraterminal = espera;
    const auto& mostrados = dialogos::mostrados();
    ASSERT_EQ(mostrados.size(), 2u);
    for (const auto& m : mostrados) {
        EXPECT_TRUE(m.texto.startsWith(QStringLiteral("Otra terminal está actualizando la Base de Datos")))
            << m.texto.toStdString();
        EXPECT_EQ(m.botones, dialogos::Botones::ReintentarCancelar);
        EXPECT_EQ(m.titulo, QStringLiteral("Atención"));
    }
    EXPECT_EQ(core::baseverificada, 0);
    EXPECT_EQ(core::iniciocompleto, 0);
    EXPECT_TRUE(sistemaVisible());
    core::conexion.cerrar();
    otra.cerrar();
    prueba::eliminarBasePostgres(parametros);
}

TEST_F(Arranque, SelloDeVersion) {
    const struct {
        const char* sello;
        short basenueva;
        const char* queda;
    } casos[] = {{"0.00.0", 1, "1.73.8"}, {" 1.73.8 ", 0, " 1.73.8 "}, {"1.80.0", 0, "1.73.8"}};
    usarBaseActualizada();
    enLaBase(QStringLiteral("INSERT INTO [Lista Doctores] (NomDoc, tipo) VALUES ('Dra. Paz', 0)"));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.sello);
        enLaBase(
            QStringLiteral("UPDATE [Config] SET versionprograma = '%1'").arg(QString::fromUtf8(caso.sello)));
        arrancar();
        EXPECT_EQ(core::basenueva, caso.basenueva);
        EXPECT_EQ(sello(), QString::fromUtf8(caso.queda));
        core::conexion.cerrar();
    }
}

class Sincronizador : public Arranque {
protected:
    void SetUp() override {
        Arranque::SetUp();
        usarBaseActualizada();
        enLaBase(QStringLiteral("UPDATE [Config] SET versionprograma = '1.73.8'"));
        // The active user of a new setup.dat (20), so that the start window opens without a message.
        enLaBase(QStringLiteral(
            "INSERT INTO [Lista Doctores] (id, NomDoc, tipo, turnosweb) VALUES (20, 'Dra. Web', 0, -1)"));
    }
};

TEST_F(Sincronizador, SinElProgramaSeInformaYSigue) {
    arrancar();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().texto, QStringLiteral("(53) No se encontró el archivo"));
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_TRUE(sistemaVisible());
}

TEST_F(Sincronizador, SeIniciaDesdeLaCarpetaDelPrograma) {
    const QString marca = carpeta_.ruta(QStringLiteral("iniciado"));
    QFile guion(carpeta_.ruta(QStringLiteral("velmora")));
    ASSERT_TRUE(guion.open(QIODevice::WriteOnly));
    guion.write("#!/bin/sh\necho \"$# $(pwd)\" > iniciado\n");
    guion.close();
    guion.setPermissions(guion.permissions() | QFileDevice::ExeOwner);
    arrancar();
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile(marca).size() > 0; }, 10000));
    QFile salida(marca);
    ASSERT_TRUE(salida.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(salida.readAll()).trimmed(),
              QStringLiteral("0 ") + QDir(carpeta_.ruta({})).canonicalPath());
}

TEST_F(Sincronizador, UnClienteDeRedNoLoInicia) {
    core::escribirruta([&](core::RegistroRuta& r) {
        r.pccliente = -1;
        r.rutabasered = carpeta_.ruta({});
    });
    arrancar();
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(core::baseverificada, 1);
    EXPECT_TRUE(sistemaVisible());
}

} // namespace
