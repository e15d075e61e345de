#include "core/arranque.h"
#include "core/verificacion.h"
#include "entorno_arranque.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"
#include "provisional/provisional.h"
#include "schema/jet/actualizacion_jet.h"
#include "shell/sistema.h"
#include "users/registro.h"

#include <QCoreApplication>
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

QString cadenaJet(const QString& archivo) {
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0; Jet OLEDB:Database Password=x;Data Source=") +
           archivo;
}

bool mostrado(const QString& texto) {
    for (const auto& m : dialogos::mostrados())
        if (m.texto == texto) return true;
    return false;
}

class Arranque : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        provisional::registrarVentanas();
        users::registrarVentanas();
        shell::registrarSistema();
        core::enlazarArranque({
            .actualizarbasesqlserver = {},
            .actualizarbasejet =
                [](const QString& cadena) {
                    if (schema::actualizarBaseJet(cadena)) schema::avisarActualizacion();
                },
            .escribirusuarioactivo =
                [](const QString& texto) { core::ventana<shell::sistema>().panel(2).setText(texto); },
            .activarbotonesmenu = [] { core::ventana<shell::sistema>().activarbotonesmenu(); },
        });
    }

    // The template brought up to date by the real upgrade chain, once for all tests.
    static const QString& baseActualizada() {
        static QTemporaryDir carpeta;
        static const QString archivo = [] {
            const QString destino = carpeta.filePath(QStringLiteral("Datos.mdb"));
            QFile::copy(programa(QStringLiteral("Datos_Vacio.mdb")), destino);
            schema::actualizarBaseJet(cadenaJet(destino));
            return destino;
        }();
        return archivo;
    }

    void SetUp() override {
        for (const char* nombre : {"Datos_Vacio.mdb", "orbelia.ini"})
            ASSERT_TRUE(
                QFile::copy(programa(QString::fromUtf8(nombre)), carpeta_.ruta(QString::fromUtf8(nombre))));
    }
    void TearDown() override { descargarVentanas(); }

    static void descargarVentanas() {
        for (const char* nombre : {"acceso", "sistema"})
            if (auto* v = core::ventanas().buscar(QString::fromUtf8(nombre))) v->descargar();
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
        const auto* v = core::ventanas().buscar(QStringLiteral("sistema"));
        return v && v->widget().isVisible();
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
    EXPECT_FALSE(core::ventanas().existe(QStringLiteral("acceso")));
}

TEST_F(Arranque, ConSelecusuarioAbreElAcceso) {
    usarBaseActualizada();
    enLaBase(QStringLiteral("UPDATE [Config] SET selecusuario = -1, versionprograma = '1.73.8'"));
    enLaBase(QStringLiteral("INSERT INTO [Lista Doctores] (NomDoc, tipo) VALUES ('Dra. Paz', 0)"));
    arrancar();
    EXPECT_EQ(core::basenueva, 0);
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(core::loginarranque, 1);
    auto& acceso = core::ventanas().ventana(QStringLiteral("acceso"));
    EXPECT_TRUE(acceso.widget().isVisible());
    const auto& usuarios = core::control<platform::controles::Combo>(acceso, QStringLiteral("lisusuarios"));
    ASSERT_EQ(usuarios.cantidad(), 1);
    EXPECT_EQ(usuarios.texto(0), QStringLiteral("Dra. Paz"));
    const auto& clave = core::control<QLineEdit>(acceso, QStringLiteral("claveactual"));
    EXPECT_EQ(acceso.widget().focusWidget(), &clave);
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
    EXPECT_TRUE(dialogos::mostrados().front().texto.startsWith(
        QStringLiteral("ERROR... LA BASE DE DATOS ESTÁ DAÑADA!!!")));
    EXPECT_EQ(core::baseverificada, 0);
    EXPECT_TRUE(sistemaVisible());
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
