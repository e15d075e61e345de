// Connection values travel from ruta.dat to the engines as they were typed: a password, a login,
// a database or a folder holding `;`, `=`, quotes, spaces or accents opens like any other.
#include "core/verificacion.h"
#include "platform/db/archivo_sqlite.h"
#include "platform/db/registros.h"
#include "support/entorno_arranque.h"

#include <QDir>
#include <cstdlib>
#include <libpq-fe.h>

namespace {

namespace db = platform::db;
using prueba::CarpetaPrograma;

const QString kSignos = QStringLiteral("a;b= 'ñ\" c");

QByteArray variable(const char* nombre) {
    return qgetenv(nombre);
}

// Statements as the server's owner, straight through libpq.
class Duenio {
public:
    Duenio() {
        const QByteArray host = variable("ORBELIA_PG_HOST"), puerto = variable("ORBELIA_PG_PORT"),
                         usuario = variable("ORBELIA_PG_USER"), clave = variable("ORBELIA_PG_PASSWORD");
        const char* claves[] = {"host", "port", "user", "password", "dbname", nullptr};
        const char* valores[] = {host.constData(),  puerto.constData(), usuario.constData(),
                                 clave.constData(), "postgres",         nullptr};
        cn_ = PQconnectdbParams(claves, valores, 0);
    }
    ~Duenio() { PQfinish(cn_); }
    bool conectado() const { return PQstatus(cn_) == CONNECTION_OK; }
    QByteArray identificador(const QString& nombre) const {
        const QByteArray n = nombre.toUtf8();
        char* e = PQescapeIdentifier(cn_, n.constData(), std::size_t(n.size()));
        const QByteArray r(e);
        PQfreemem(e);
        return r;
    }
    QByteArray literal(const QString& texto) const {
        const QByteArray t = texto.toUtf8();
        char* e = PQescapeLiteral(cn_, t.constData(), std::size_t(t.size()));
        const QByteArray r(e);
        PQfreemem(e);
        return r;
    }
    void ejecutar(const QByteArray& sql) const {
        PGresult* r = PQexec(cn_, sql.constData());
        EXPECT_TRUE(PQresultStatus(r) == PGRES_COMMAND_OK) << sql.toStdString() << " " << PQerrorMessage(cn_);
        PQclear(r);
    }

private:
    PGconn* cn_ = nullptr;
};

TEST(ValoresDeConexion, ServidorConSignosEnUsuarioClaveYBase) {
    if (qEnvironmentVariableIsEmpty("ORBELIA_PG_HOST")) GTEST_SKIP() << "sin servidor de pruebas";
    CarpetaPrograma carpeta;
    core::crearsetup();
    Duenio duenio;
    ASSERT_TRUE(duenio.conectado());
    const QString usuario = QStringLiteral("us") + kSignos;
    const QString clave = QStringLiteral("cl") + kSignos + QStringLiteral("=x;y");
    const QString base = QStringLiteral("bd") + kSignos; // folded to lower case, as the layer does
    duenio.ejecutar("DROP DATABASE IF EXISTS " + duenio.identificador(base.toLower()) + " WITH (FORCE)");
    duenio.ejecutar("DROP ROLE IF EXISTS " + duenio.identificador(usuario));
    duenio.ejecutar("CREATE ROLE " + duenio.identificador(usuario) + " LOGIN SUPERUSER PASSWORD " +
                    duenio.literal(clave));
    duenio.ejecutar("CREATE DATABASE " + duenio.identificador(base.toLower()) + " OWNER " +
                    duenio.identificador(usuario));
    core::escribirruta([&](core::RegistroRuta& r) {
        r.sqlserveron = -1;
        r.equiposql = QString::fromUtf8(variable("ORBELIA_PG_HOST"));
        r.instanciasql = QString::fromUtf8(variable("ORBELIA_PG_PORT"));
        r.sesionsql = usuario;
        r.passwordsql = clave;
        r.basedatossql = base;
    });
    core::leerred();
    core::prepararDialecto();
    EXPECT_EQ(core::parametrosconexion.usuario, usuario);
    EXPECT_EQ(core::parametrosconexion.clave, clave);
    EXPECT_EQ(core::parametrosconexion.base, base);
    core::abrirconexion();
    db::Registros quien(core::conexion,
                        QStringLiteral("SELECT usename, datname FROM pg_stat_activity WHERE pid = "
                                       "pg_backend_pid()"));
    EXPECT_EQ(quien.valor("usename").aTexto(), usuario);
    EXPECT_EQ(quien.valor("datname").aTexto(), base.toLower());
    core::conexion.ejecutar(QStringLiteral("CREATE TABLE [CIE10] (id INT)"));
    core::conexion.ejecutar(QStringLiteral("INSERT INTO [CIE10] (id) VALUES (2)"));
    EXPECT_TRUE(core::verificarbase());
    EXPECT_TRUE(platform::dialogos::mostrados().empty());
    core::conexion.cerrar();
    duenio.ejecutar("DROP DATABASE IF EXISTS " + duenio.identificador(base.toLower()) + " WITH (FORCE)");
    duenio.ejecutar("DROP ROLE IF EXISTS " + duenio.identificador(usuario));
}

TEST(ValoresDeConexion, ArchivoEnUnaCarpetaConSignos) {
    CarpetaPrograma carpeta;
    core::crearsetup();
    const QString datos = carpeta.ruta(QStringLiteral("datos") + kSignos);
    ASSERT_TRUE(QDir().mkpath(datos));
    db::crearBaseVacia(datos + QStringLiteral("/Datos.mdb"));
    {
        db::Conexion cn(db::ParametrosConexion::jet(datos + QStringLiteral("/Datos.mdb")));
        cn.ejecutar(QStringLiteral("CREATE TABLE CIE10 (id INTEGER)"));
        cn.ejecutar(QStringLiteral("INSERT INTO CIE10 (id) VALUES (2)"));
    }
    core::escribirruta([&](core::RegistroRuta& r) {
        r.pccliente = -1;
        r.rutabasered = datos + u'/';
    });
    core::clavebasejet = QStringLiteral("clave") + kSignos;
    core::leerred();
    core::prepararDialecto();
    EXPECT_EQ(core::parametrosconexion.archivo, datos + QStringLiteral("/Datos.mdb"));
    EXPECT_EQ(core::parametrosconexion.claveJet, core::clavebasejet);
    EXPECT_EQ(core::cadenaconexion, core::parametrosconexion.cadena()); // shown as the text of the dialect
    core::abrirconexion();
    EXPECT_TRUE(core::verificarbase());
    EXPECT_TRUE(platform::dialogos::mostrados().empty());
    core::clavebasejet.clear();
}

} // namespace
