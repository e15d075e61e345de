#include "core/verificacion.h"
#include "platform/db/archivo_sqlite.h"
#include "platform/db/motor.h"
#include "platform/db/registros.h"
#include "support/entorno_arranque.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace {

namespace dialogos = platform::dialogos;
using platform::db::TipoColumna;
using prueba::CarpetaPrograma;

const QString kSinBaseVerificacion =
    QStringLiteral("No se encuentra la Base de Datos, asigne una ruta válida en el menú 'Red' del programa.");
const QString kIncompatibleVerificacion =
    QStringLiteral("La Base de Datos es incompatible con el programa, asigne una "
                   "ruta válida en el menú 'Red' del programa.");
const QString kPreguntaServidor = QStringLiteral(
    "ERROR... HAY PROBLEMAS CON LA BASE DE DATOS!!!  REVISE QUE LOS SERVICIOS DEL MOTOR DE LA BASE DE "
    "DATOS ESTÉN FUNCIONANDO O QUE EL ANTIVIRUS NO BLOQUEE LA CONEXIÓN...\r\n\r\nDescripción del "
    "Error: (");
const QString kPreguntaCliente =
    QStringLiteral("ERROR... HAY PROBLEMAS CON LA BASE DE DATOS!!!  REVISE QUE NO SE HAYA "
                   "CORTADO LA CONEXIÓN CON EL SERVIDOR...\r\n\r\nDescripción del Error: (");
const QString kReconexion = QStringLiteral("Reconexión satisfactoria!!\r\n\r\nCONSEJO: Si la desconexión con "
                                           "el servidor es constante, verifique si hay "
                                           "problemas en la red que provoque estas interrupciones.");

void marcarActivo() {
    core::iniciocompleto = core::refrescaragenda = 1;
}

void esperarFalloDesactivado() {
    EXPECT_FALSE(core::verificarbase());
    EXPECT_EQ(core::iniciocompleto, 0);
    EXPECT_EQ(core::refrescaragenda, 0);
}

const dialogos::Mostrado& unicoMensaje() {
    const auto& mostrados = dialogos::mostrados();
    EXPECT_EQ(mostrados.size(), 1u);
    static const dialogos::Mostrado ninguno;
    return mostrados.empty() ? ninguno : mostrados.front();
}

// ruta.dat naming the test's server; `puerto` replaces the real one ("1" is a stopped server).
void apuntarAlServidor(const platform::db::ParametrosConexion& p, const QString& puerto = {},
                       bool cliente = false) {
    const QStringList servidor = p.servidor.split(u'\\');
    core::escribirruta([&](core::RegistroRuta& r) {
        r.pccliente = cliente ? -1 : 0;
        r.sqlserveron = -1;
        r.equiposql = servidor.value(0);
        r.instanciasql = puerto.isEmpty() ? servidor.value(1) : puerto;
        r.sesionsql = p.valor(QStringLiteral("User Id"));
        r.passwordsql = p.valor(QStringLiteral("Password"));
        r.basedatossql = p.valor(QStringLiteral("Initial Catalog"));
    });
}

TEST(CadenaConexion, FormasDeCadaDialecto) {
    CarpetaPrograma carpeta;
    core::escribirruta([](core::RegistroRuta& r) {
        r.pccliente = -1;
        r.rutabasered = QStringLiteral("/srv/orbelia\\");
        r.sqlserveron = -1;
        r.equiposql = QStringLiteral("  (local)  ");
    });
    core::clavebasejet = QStringLiteral("clave");
    core::leerred();
    core::prepararDialecto();
    EXPECT_EQ(core::cadenaconexion,
              QStringLiteral("Provider=SQLOLEDB; Initial Catalog=Datos; Data Source=(local); "
                             "User Id=; Password="));
    EXPECT_EQ(core::concatenadorsql, QStringLiteral("+"));
    EXPECT_EQ(core::cadenaconexionjet(),
              QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0; Jet OLEDB:Database "
                             "Password=clave;Data Source=/srv/orbelia/Datos.mdb"));
    core::escribirruta([](core::RegistroRuta& r) { r.sqlserveron = 1; }); // only -1 means the server
    core::leerred();
    core::prepararDialecto();
    EXPECT_EQ(core::cadenaconexion, core::cadenaconexionjet());
    EXPECT_EQ(core::concatenadorsql, QStringLiteral("&"));
    EXPECT_EQ(core::valorverdadero, -1);
    core::clavebasejet.clear();
}

class VerificacionJet : public ::testing::Test {
protected:
    void SetUp() override { core::crearsetup(); }

    // Datos.mdb with CIE10, holding row `id` when given; `conexion` open on it.
    void baseConCie10(int id) {
        platform::db::crearBaseVacia(carpeta_.ruta(QStringLiteral("Datos.mdb")));
        core::leerred();
        core::prepararDialecto();
        core::abrirconexion();
        prueba::crearTabla(core::conexion, "CIE10", {prueba::columna("id", TipoColumna::Integer)});
        core::conexion.ejecutar(QStringLiteral("INSERT INTO CIE10 (id) VALUES (%1)").arg(id));
        marcarActivo();
    }

    CarpetaPrograma carpeta_;
};

TEST_F(VerificacionJet, BaseUsable) {
    baseConCie10(2);
    EXPECT_TRUE(core::verificarbase());
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(core::iniciocompleto, 1);
}

TEST_F(VerificacionJet, SinLaFilaDosEsIncompatible) {
    baseConCie10(3);
    esperarFalloDesactivado();
    EXPECT_EQ(unicoMensaje().texto, kIncompatibleVerificacion);
    EXPECT_EQ(unicoMensaje().titulo, QStringLiteral("Error..."));
    EXPECT_EQ(unicoMensaje().icono, dialogos::Icono::Critico);
}

// A server folder stored with a trailing separator: the database is looked for right inside it.
TEST_F(VerificacionJet, CarpetaDelServidorSinBase) {
    QTemporaryDir servidor;
    core::escribirruta([&](core::RegistroRuta& r) {
        r.pccliente = -1;
        r.rutabasered = servidor.path() + u'\\';
    });
    marcarActivo();
    esperarFalloDesactivado();
    EXPECT_EQ(unicoMensaje().texto, kSinBaseVerificacion);
    EXPECT_EQ(core::rutabasedatos, servidor.path() + QStringLiteral("/Datos.mdb"));
}

// A file that is no database is said to be so, without the advice to restore a backup over it.
TEST_F(VerificacionJet, ArchivoQueNoEsUnaBase) {
    QFile archivo(carpeta_.ruta(QStringLiteral("Datos.mdb")));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(QByteArray(4096, 'x'));
    archivo.close();
    core::leerred();
    core::prepararDialecto();
    EXPECT_ANY_THROW(core::abrirconexion());
    esperarFalloDesactivado();
    const QString texto = unicoMensaje().texto;
    EXPECT_TRUE(texto.startsWith(QStringLiteral("El archivo de la Base de Datos no es una base de datos del "
                                                "programa, asigne una ruta válida en el menú 'Red' del "
                                                "programa.\r\n\r\nDescripción del Error: (26) ")))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("DAÑADA")));
}

TEST_F(VerificacionJet, ArchivoDanado) {
    const QString ruta = carpeta_.ruta(QStringLiteral("Datos.mdb"));
    platform::db::crearBaseVacia(ruta);
    platform::db::Conexion(platform::db::ParametrosConexion::jet(ruta))
        .ejecutar(QStringLiteral("CREATE TABLE CIE10 (id INTEGER)"));
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
    archivo.seek(100); // the schema's page, past the file header: the engine reports damage
    archivo.write(QByteArray(3996, 'x'));
    archivo.close();
    core::leerred();
    core::prepararDialecto();
    try {
        core::abrirconexion();
    } catch (const std::exception&) {
    }
    esperarFalloDesactivado();
    const QString texto = unicoMensaje().texto;
    EXPECT_TRUE(texto.startsWith(
        QStringLiteral("ERROR... LA BASE DE DATOS ESTÁ DAÑADA!!!\r\n\r\nDescripción del Error: (")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(
        QStringLiteral("\r\n\r\nPRIMERA SOLUCIÓN: Intente repararla desde la opción "
                       "'Compactar Base de Datos' de la ventana 'Back-up' del menú principal.")));
    EXPECT_TRUE(
        texto.endsWith(QStringLiteral("a continuación debe indicar que Sí al mensaje de advertencia y por "
                                      "último reincie el programa.")));
}

TEST_F(VerificacionJet, RutaIlegibleLlegaAlLlamador) {
    QFile::remove(core::rutaruta());
    ASSERT_TRUE(QDir().mkdir(core::rutaruta())); // a folder where the file should be
    EXPECT_THROW(core::verificarbase(), platform::Error);
    EXPECT_TRUE(dialogos::mostrados().empty());
}

// The server dialect, on the test's PostgreSQL server, in a database whose name fits ruta.dat.
class VerificacionServidor : public prueba::PruebaCore {
protected:
    void SetUp() override {
        PruebaCore::SetUp();
        const QString nombre = QStringLiteral("verif%1").arg(QCoreApplication::applicationPid());
        platform::db::ParametrosConexion maestra = base().parametros();
        maestra.base = QStringLiteral("master");
        platform::db::Conexion(maestra).ejecutar(QStringLiteral("CREATE DATABASE [%1]").arg(nombre));
        cadena_ = maestra;
        cadena_.base = nombre;
        core::conexion = platform::db::Conexion(cadena_);
        prueba::crearTabla(core::conexion, "CIE10", {prueba::columna("id", TipoColumna::Integer)});
        marcarActivo();
    }
    void TearDown() override {
        core::conexion.cerrar();
        if (!cadena_.base.isEmpty()) prueba::eliminarBasePostgres(cadena_);
        PruebaCore::TearDown();
    }
    const platform::db::ParametrosConexion& cadena() const { return cadena_; }

private:
    platform::db::ParametrosConexion cadena_;
};

TEST_P(VerificacionServidor, SinLaFilaDosLaBaseSirve) {
    apuntarAlServidor(cadena());
    EXPECT_TRUE(core::verificarbase());
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(VerificacionServidor, ServidorDetenidoNoDesconecta) {
    core::conexion.cerrar();
    apuntarAlServidor(cadena(), QStringLiteral("1"));
    dialogos::usarGuion({QStringLiteral("Si"), QStringLiteral("No")});
    esperarFalloDesactivado();
    const auto& mostrados = dialogos::mostrados();
    ASSERT_EQ(mostrados.size(), 2u); // the failed reconnection asks again
    for (const auto& pregunta : mostrados) {
        EXPECT_TRUE(pregunta.texto.startsWith(kPreguntaServidor)) << pregunta.texto.toStdString();
        EXPECT_TRUE(pregunta.texto.endsWith(QStringLiteral(") \r\n\r\n¿DESEA PROBAR CONECTARSE DE NUEVO?")) ||
                    pregunta.texto.contains(QStringLiteral("\r\n\r\n¿DESEA PROBAR CONECTARSE DE NUEVO?")));
        EXPECT_EQ(pregunta.botones, dialogos::Botones::SiNo);
        EXPECT_EQ(pregunta.icono, dialogos::Icono::Critico);
        EXPECT_EQ(pregunta.titulo, QStringLiteral("Error..."));
    }
}

TEST_P(VerificacionServidor, SiConElServidorDeVueltaReconecta) {
    core::conexion.cerrar(); // the connection the stopped server dropped
    apuntarAlServidor(cadena(), {}, true);
    dialogos::usarGuion({QStringLiteral("Si")});
    EXPECT_TRUE(core::verificarbase());
    const auto& mostrados = dialogos::mostrados();
    ASSERT_EQ(mostrados.size(), 2u);
    EXPECT_TRUE(mostrados[0].texto.startsWith(kPreguntaCliente)) << mostrados[0].texto.toStdString();
    EXPECT_EQ(mostrados[1].texto.toStdString(), kReconexion.toStdString());
    EXPECT_EQ(mostrados[1].titulo.toStdString(), "Información");
    EXPECT_EQ(mostrados[1].icono, dialogos::Icono::Informacion);
    EXPECT_TRUE(core::conexion.abierta());
    EXPECT_TRUE(core::verificarbase()); // the new connection answers
}

std::vector<prueba::MotorPrueba> servidores() {
    std::vector<prueba::MotorPrueba> motores = prueba::motoresDePrueba();
    std::erase(motores, prueba::MotorPrueba::Sqlite);
    return motores;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(VerificacionServidor);
INSTANTIATE_TEST_SUITE_P(Motores, VerificacionServidor, ::testing::ValuesIn(servidores()),
                         prueba::nombreMotor);

class Medicos : public prueba::PruebaCore {
protected:
    void SetUp() override {
        PruebaCore::SetUp();
        prueba::crearTabla(cn(), "Lista Doctores",
                           {prueba::clave(), prueba::columna("NomDoc", TipoColumna::VarWChar, 50),
                            prueba::columna("tipo", TipoColumna::SmallInt)});
    }
    int profesionales() {
        return platform::db::Registros(cn(), QStringLiteral("SELECT id FROM [Lista Doctores] WHERE tipo = 0"))
            .cantidad();
    }
};

TEST_P(Medicos, SoloSecretariasCreaUnProfesionalDePrueba) {
    cn().ejecutar(QStringLiteral("INSERT INTO [Lista Doctores] (NomDoc, tipo) VALUES ('Secretaria', 1)"));
    core::verificarmedicos();
    EXPECT_EQ(profesionales(), 1);
    EXPECT_EQ(unicoMensaje().texto,
              QStringLiteral(
                  "Como el sistema detectó que No existe ningún Médico cargado, se procedió a crear uno de "
                  "prueba. Al iniciar el sistema diríjase a la ventana 'Configuración', opción 'Usuarios', "
                  "para modificar los datos del médico creado."));
    EXPECT_EQ(unicoMensaje().titulo, QStringLiteral("Atención"));
    EXPECT_EQ(unicoMensaje().icono, dialogos::Icono::Informacion);
}

TEST_P(Medicos, ConUnProfesionalNoHaceNada) {
    cn().ejecutar(QStringLiteral("INSERT INTO [Lista Doctores] (NomDoc, tipo) VALUES ('Dra. Paz', 0)"));
    core::verificarmedicos();
    EXPECT_EQ(profesionales(), 1);
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(Medicos, UnFalloSeMuestraYNoAgrega) {
    cn().catalogo().eliminarTabla(QStringLiteral("Lista Doctores"));
    core::verificarmedicos();
    EXPECT_TRUE(unicoMensaje().texto.startsWith(u'('));
    EXPECT_EQ(unicoMensaje().titulo, QStringLiteral("Error..."));
}

INSTANTIATE_TEST_SUITE_P(Motores, Medicos, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
