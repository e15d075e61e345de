#include "platform/db/errores.h"
#include "platform/db/registros.h"
#include "platform/db/texto_sql.h"
#include "support/base_prueba.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace platform::db;

namespace {

// SQL Server-dialect statements on the PostgreSQL test server; skipped when it does not run.
class ServidorSqlServer : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("ORBELIA_PG_HOST"))
            GTEST_SKIP() << "ORBELIA_PG_HOST sin definir: sin servidor de pruebas";
        base_ = std::make_unique<prueba::BaseDePrueba>(prueba::MotorPrueba::Postgres);
    }
    Conexion& cn() { return base_->conexion(); }
    void guion(const QString& texto) { base_->ejecutarGuion(texto); }

    Valor primero(const QString& sql, const std::vector<Valor>& valores = {}) {
        Registros rs(cn(), sql, valores);
        return rs.cantidad() == 0 ? Valor() : rs.valor(rs.nombreCampo(0));
    }
    int cantidad(const QString& sql, const std::vector<Valor>& valores = {}) {
        return Registros(cn(), sql, valores).cantidad();
    }
    std::vector<QString> columna(const QString& sql) {
        std::vector<QString> salida;
        for (Registros rs(cn(), sql); !rs.fin(); rs.moverSiguiente())
            salida.push_back(rs.valor(rs.nombreCampo(0)).aTexto());
        return salida;
    }
    // What the schema looks like through the dialect's own catalogue views.
    QString esquema() {
        QString s;
        for (Registros rs(
                 cn(), QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, "
                                      "COLUMN_DEFAULT FROM INFORMATION_SCHEMA.COLUMNS ORDER BY TABLE_NAME, "
                                      "ORDINAL_POSITION"));
             !rs.fin(); rs.moverSiguiente())
            for (int i = 0; i < rs.cantidadCampos(); ++i)
                s += rs.valor(rs.nombreCampo(i)).aTexto() + u'|';
        return s + QString::number(cantidad(QStringLiteral("SELECT * FROM SYS.DEFAULT_CONSTRAINTS")));
    }

    std::unique_ptr<prueba::BaseDePrueba> base_;
};

const QString kTablas = QStringLiteral(
    "CREATE TABLE [Lista Doctores] (id INT IDENTITY(1,1) PRIMARY KEY, NomDoc NVARCHAR(50), consultorio "
    "NVARCHAR(50), "
    "agendafull SMALLINT DEFAULT 0, notas NVARCHAR(20))\n;\n"
    "CREATE TABLE [Config] (NomDoc NVARCHAR(50), agendafull BIT)\n;\n"
    "ALTER TABLE [Config] ADD CONSTRAINT a3_agendafull DEFAULT 0 FOR agendafull\n;\n"
    "INSERT INTO [Lista Doctores] (NomDoc, consultorio, notas) VALUES ('Ana', 'Uno', 'corta')\n;\n"
    "INSERT INTO [Config] (NomDoc) VALUES ('Ana')");

// Each guarded change of the upgrade, with its exact text: the first run changes the schema,
// the second finds nothing to do.
TEST_F(ServidorSqlServer, CadaFormaDeGuardaCambiaUnaVezYLuegoNada) {
    guion(kTablas);
    const auto probeAdd = [this] {
        if (cantidad(
                QStringLiteral("SELECT * FROM INFORMATION_SCHEMA.COLUMNS WHERE COLUMN_NAME = 'moduloweb' and "
                               "TABLE_NAME = 'Lista Doctores'")) == 0) {
            cn().ejecutar(QStringLiteral("ALTER TABLE [Lista Doctores] ADD moduloweb BIT DEFAULT 0"));
            cn().ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET moduloweb = 0"));
        }
    };
    const auto dropDefaultFirst = [this] {
        Registros rs(
            cn(),
            QStringLiteral(
                "SELECT Name FROM SYS.DEFAULT_CONSTRAINTS WHERE PARENT_OBJECT_ID = OBJECT_ID('Config') AND "
                "PARENT_COLUMN_ID = (SELECT column_id FROM sys.columns WHERE object_id = "
                "OBJECT_ID('Config') and NAME = 'agendafull')"));
        if (rs.cantidad() > 0) {
            rs.moverUltimo();
            cn().ejecutar(QStringLiteral("ALTER TABLE [Config] DROP CONSTRAINT ") + rs["Name"].aTexto());
        }
        cn().ejecutar(
            QStringLiteral("IF EXISTS (SELECT * FROM INFORMATION_SCHEMA.COLUMNS WHERE COLUMN_NAME = "
                           "'agendafull' and TABLE_NAME = 'Config') BEGIN ALTER TABLE [Config] DROP COLUMN "
                           "agendafull END"));
    };
    const auto sentencia = [this](const char* texto) {
        return [this, texto] { cn().ejecutar(QString::fromUtf8(texto)); };
    };
    const struct {
        const char* forma;
        std::function<void()> cambio;
    } casos[] = {
        {"probe-add", probeAdd},
        {"if-absent-add",
         sentencia(
             "IF NOT EXISTS (SELECT * FROM INFORMATION_SCHEMA.COLUMNS WHERE COLUMN_NAME = 'accesodirecto01' "
             "and "
             "TABLE_NAME = 'Lista Doctores') BEGIN ALTER TABLE [Lista Doctores] ADD accesodirecto01 SMALLINT "
             "DEFAULT 0 END")},
        {"to-ntext", sentencia("IF NOT EXISTS (SELECT * FROM INFORMATION_SCHEMA.COLUMNS WHERE COLUMN_NAME = "
                               "'notas' and TABLE_NAME "
                               "= 'Lista Doctores' and DATA_TYPE = 'ntext') BEGIN ALTER TABLE [Lista "
                               "Doctores] ALTER COLUMN notas "
                               "ntext END")},
        {"widen",
         sentencia(
             "IF NOT EXISTS (SELECT * FROM INFORMATION_SCHEMA.COLUMNS WHERE COLUMN_NAME = 'consultorio' and "
             "TABLE_NAME = 'Lista Doctores' and CHARACTER_MAXIMUM_LENGTH = 30) BEGIN ALTER TABLE [Lista "
             "Doctores] ALTER COLUMN consultorio nvarchar(30) END")},
        {"drop",
         sentencia(
             "IF EXISTS (SELECT * FROM INFORMATION_SCHEMA.COLUMNS WHERE COLUMN_NAME = 'agendafull' and "
             "TABLE_NAME = 'Lista Doctores') BEGIN ALTER TABLE [Lista Doctores] DROP COLUMN agendafull END")},
        {"drop, default first", dropDefaultFirst},
        {"create",
         sentencia(
             "IF NOT EXISTS (SELECT * FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = 'CamasGastos') BEGIN "
             "CREATE TABLE [CamasGastos] (id INT IDENTITY(1,1) PRIMARY KEY, fecha DATETIME, idcamapaci INT, "
             "detalle NVARCHAR(250), cantidad REAL, precio REAL) CREATE INDEX idcamapaci ON "
             "[CamasGastos](idcamapaci) END")},
    };
    for (const auto& c : casos) {
        const QString antes = esquema();
        c.cambio();
        const QString despues = esquema();
        EXPECT_NE(antes, despues) << c.forma;
        c.cambio();
        EXPECT_EQ(esquema(), despues) << c.forma;
    }
    EXPECT_EQ(primero(QStringLiteral(
                          "SELECT DATA_TYPE FROM INFORMATION_SCHEMA.COLUMNS WHERE COLUMN_NAME = 'NOTAS'"))
                  .aTexto(),
              QStringLiteral("ntext"));
    EXPECT_EQ(primero(QStringLiteral("SELECT notas FROM [Lista Doctores]")).aTexto(),
              QStringLiteral("corta"));
    // An index name repeats on another table, as SQL Server allows.
    cn().ejecutar(
        QStringLiteral("CREATE TABLE [CamasInsumos] (id INT IDENTITY(1,1) PRIMARY KEY, idcamapaci INT)"));
    cn().ejecutar(QStringLiteral("CREATE INDEX idcamapaci ON [CamasInsumos](idcamapaci)"));
    EXPECT_EQ(cn().catalogo().indices(QStringLiteral("CamasInsumos")).back().nombre,
              QStringLiteral("idcamapaci"));
}

// A probe of one column sees only that column; the positions skip dropped columns.
TEST_F(ServidorSqlServer, LaVistaDeColumnasNumeraSinHuecosYResponde) {
    guion(QStringLiteral("CREATE TABLE [Uno Dos] (a INT, b NVARCHAR(12), c NTEXT)\n;\n"
                         "ALTER TABLE [Uno Dos] DROP COLUMN b\n;\n"
                         "ALTER TABLE [Uno Dos] ADD De NVARCHAR(7)\n;\n"
                         "CREATE TABLE [Sin Id] (x INT)"));
    EXPECT_EQ(columna(QStringLiteral("SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = "
                                     "'uno dos' ORDER BY ORDINAL_POSITION")),
              (std::vector<QString>{"a", "c", "De"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT ORDINAL_POSITION FROM INFORMATION_SCHEMA.COLUMNS WHERE "
                                     "TABLE_NAME = 'Uno Dos' ORDER BY ORDINAL_POSITION")),
              (std::vector<QString>{"1", "2", "3"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT ORDINAL_POSITION FROM INFORMATION_SCHEMA.COLUMNS WHERE "
                                     "TABLE_NAME = 'Sin Id'")),
              (std::vector<QString>{"1"}));
    Registros rs(cn(), QStringLiteral("SELECT * FROM INFORMATION_SCHEMA.COLUMNS WHERE COLUMN_NAME = 'DE' and "
                                      "TABLE_NAME = 'UNO DOS'"));
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs["DATA_TYPE"].aTexto(), QStringLiteral("nvarchar"));
    EXPECT_EQ(rs["CHARACTER_MAXIMUM_LENGTH"].aEntero(), 7);
    EXPECT_EQ(rs["TABLE_NAME"].aTexto(), QStringLiteral("Uno Dos"));
    EXPECT_EQ(cantidad(QStringLiteral("SELECT * FROM INFORMATION_SCHEMA.COLUMNS WHERE COLUMN_NAME = 'b' and "
                                      "TABLE_NAME = 'Uno Dos'")),
              0);
}

// A database set up by an earlier version gets the current views at its next connection.
TEST_F(ServidorSqlServer, UnaBaseDeUnaVersionAnteriorRecibeLasVistasActualesAlConectarse) {
    guion(QStringLiteral("CREATE TABLE [Uno] (a INT, b NVARCHAR(9))"));
    const QByteArray base = base_->parametros().base.toLower().toUtf8();
    const QByteArray host = qgetenv("ORBELIA_PG_HOST"), puerto = qgetenv("ORBELIA_PG_PORT"),
                     usuario = qgetenv("ORBELIA_PG_USER"), clave = qgetenv("ORBELIA_PG_PASSWORD");
    const char* claves[] = {"host", "port", "user", "password", "dbname", nullptr};
    const char* valores[] = {host.constData(),  puerto.constData(), usuario.constData(),
                             clave.constData(), base.constData(),   nullptr};
    PGconn* crudo = PQconnectdbParams(claves, valores, 0);
    ASSERT_EQ(PQstatus(crudo), CONNECTION_OK);
    // What an older version left: a view that finds nothing, under an older mark.
    PGresult* r =
        PQexec(crudo, "CREATE OR REPLACE VIEW orbelia.tables AS SELECT table_catalog, table_schema, "
                      "table_name, 'BASE TABLE'::public.citext AS table_type FROM orbelia.columns "
                      "WHERE false; COMMENT ON SCHEMA orbelia IS 'orbelia compatibilidad 1'");
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(crudo);
    PQclear(r);
    PQfinish(crudo);

    Conexion nueva(base_->parametros());
    Registros rs(nueva, QStringLiteral("SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES"));
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs["TABLE_NAME"].aTexto(), QStringLiteral("Uno"));
}

TEST_F(ServidorSqlServer, ColumnaAgregadaDejaNuloEnLasFilasQueHabiaYDefectoEnLasNuevas) {
    guion(kTablas);
    cn().ejecutar(QStringLiteral("ALTER TABLE [Lista Doctores] ADD moduloweb BIT DEFAULT 0"));
    cn().ejecutar(QStringLiteral("ALTER TABLE [Lista Doctores] ADD titulo NVARCHAR(10) DEFAULT 'Dr.'"));
    cn().ejecutar(QStringLiteral("INSERT INTO [Lista Doctores] (NomDoc) VALUES ('Beto')"));
    Registros rs(cn(), QStringLiteral("SELECT moduloweb, titulo FROM [Lista Doctores] ORDER BY id"));
    EXPECT_TRUE(rs["moduloweb"].esNulo());
    EXPECT_TRUE(rs["titulo"].esNulo());
    rs.moverSiguiente();
    EXPECT_EQ(rs["moduloweb"].aEntero(), 0);
    EXPECT_EQ(rs["titulo"].aTexto(), QStringLiteral("Dr."));
}

TEST_F(ServidorSqlServer, EnsancharQueCortariaValoresFallaYConservaLaColumna) {
    guion(kTablas);
    cn().ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET consultorio = ?"), {QString(40, u'x')});
    const QString widen = QStringLiteral(
        "IF NOT EXISTS (SELECT * FROM INFORMATION_SCHEMA.COLUMNS WHERE COLUMN_NAME = 'consultorio' and "
        "TABLE_NAME = "
        "'Lista Doctores' and CHARACTER_MAXIMUM_LENGTH = 30) BEGIN ALTER TABLE [Lista Doctores] ALTER COLUMN "
        "consultorio nvarchar(30) END");
    try {
        cn().ejecutar(widen);
        ADD_FAILURE() << "the widen cut values";
    } catch (const platform::Error& e) {
        EXPECT_NE(e.numero(), 0);
        EXPECT_TRUE(e.descripcion().contains(QLatin1String("SQLSTATE"))) << e.what();
    }
    EXPECT_EQ(primero(QStringLiteral("SELECT CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS WHERE "
                                     "COLUMN_NAME = 'consultorio'"))
                  .aEntero(),
              50);
    EXPECT_EQ(primero(QStringLiteral("SELECT consultorio FROM [Lista Doctores]")).aTexto(),
              QString(40, u'x'));
}

TEST_F(ServidorSqlServer, FormasDelDialectoDanLoQueDaSqlServer) {
    guion(QStringLiteral(
        "CREATE TABLE [Formas] (id INT IDENTITY(1,1) PRIMARY KEY, fecha DATETIME, texto NVARCHAR(20), "
        "nulo NVARCHAR(20), importe FLOAT, marca BIT)\n;\n"
        "INSERT INTO [Formas] (fecha, texto, importe, marca) VALUES ('20240305 14:07:09', 'abc', "
        "1234.5, 1)"));
    const struct {
        const char* expresion;
        Valor esperado;
    } casos[] = {
        {"isnull(nulo, '-')", "-"},
        {"(SELECT isnull(sum(importe),0) FROM [Formas] WHERE id = 0)", 0},
        {"isnull(texto, 'x')", "abc"},
        {"CASE WHEN importe > 1000 THEN 'alto' ELSE 'bajo' END", "alto"},
        {"CASE WHEN marca <> 0 THEN 1 ELSE 0 END", 1},
        {"texto + 'def' + texto", "abcdefabc"},
        {"nulo + 'x'", Valor()},
        {"format(fecha,'dd/MM/yyyy HH:mm')", "05/03/2024 14:07"},
        {"format(fecha,'yyyyMMddHHmm')", "202403051407"},
        {"format(fecha,'dd/MM/yyyy')", "05/03/2024"},
        {"format(importe, '#,0.00')", "1,234.50"},
        {"datediff(yyyy, '20231231', '20240101')", 1},
        {"datediff(yyyy, fecha, '20241231 23:59:59')", 0},
        {"datediff(d, '20240228 23:59:59', '20240301 00:00:00')", 2},
        {"datediff(d, fecha, fecha)", 0},
        {"UPPER(texto)", "ABC"},
        {"rtrim(ltrim('  x  '))", "x"},
        {"round(importe / 3, 2)", 411.5},
        {"Year(fecha)", 2024},
        {"(SELECT count(*) FROM [Formas] WHERE fecha >= '20240305 00:00:00' and fecha <= '20240305 "
         "23:59:59')",
         1},
        {"(SELECT count(*) FROM [Formas] WHERE fecha >= '20240306 00:00:00' and fecha <= '20240306 "
         "23:59:59')",
         0},
        {"(SELECT count(*) FROM [Formas] WHERE fecha < '99991231 23:59:59')", 1},
    };
    for (const auto& c : casos) {
        const Valor v =
            primero(QStringLiteral("SELECT %1 AS v FROM [Formas]").arg(QString::fromUtf8(c.expresion)));
        if (c.esperado.tipo() == TipoValor::Doble || v.tipo() == TipoValor::Doble)
            EXPECT_DOUBLE_EQ(v.aDoble(), c.esperado.aDoble()) << c.expresion;
        else
            EXPECT_EQ(v.aTexto(), c.esperado.aTexto()) << c.expresion;
        EXPECT_EQ(v.esNulo(), c.esperado.esNulo()) << c.expresion;
    }
    guion(QStringLiteral(
        "INSERT INTO [Formas] (texto) VALUES ('b')\n;\nINSERT INTO [Formas] (texto) VALUES ('c')"));
    EXPECT_EQ(columna(QStringLiteral("SELECT TOP 2 texto FROM [Formas] ORDER BY texto DESC")),
              (std::vector<QString>{"c", "b"}));
    EXPECT_EQ(columna(QStringLiteral("SELECT TOP 2 nulo FROM [Formas] ORDER BY nulo")),
              (std::vector<QString>{"", ""}));
    EXPECT_EQ(cantidad(QStringLiteral("SELECT DISTINCT nulo FROM [Formas]")), 1);
}

TEST_F(ServidorSqlServer, TextoDeAfueraSeGuardaYSeEncuentraTalCual) {
    cn().ejecutar(
        QStringLiteral("CREATE TABLE [Notas] (id INT IDENTITY(1,1) PRIMARY KEY, texto NVARCHAR(80))"));
    const QString raro = QStringLiteral("O'Brien [x] 50% _a_ --c #d \\e + ñandú");
    cn().ejecutar(QStringLiteral("INSERT INTO [Notas] (texto) VALUES (?)"), {raro});
    cn().ejecutar(QStringLiteral("INSERT INTO [Notas] (texto) VALUES (") + comillas(raro) + u')');
    cn().ejecutar(QStringLiteral("INSERT INTO [Notas] (texto) VALUES ('OxBrien x 50x xax -c d e  nandu')"));
    EXPECT_EQ(columna(QStringLiteral("SELECT texto FROM [Notas] WHERE id <= 2")),
              (std::vector<QString>{raro, raro}));
    EXPECT_EQ(cantidad(QStringLiteral("SELECT * FROM [Notas] WHERE texto = ") + comillas(raro)), 2);
    EXPECT_EQ(cantidad(QStringLiteral("SELECT * FROM [Notas] WHERE texto LIKE '%") +
                       patronLike(raro.mid(8, 20)) + QStringLiteral("%'")),
              2);
    EXPECT_EQ(
        cantidad(QStringLiteral("SELECT * FROM [Notas] WHERE texto LIKE ?"), {QStringLiteral("%50!%%")}), 0);
    // A bound pattern keeps the escaped characters literal, as a written one does.
    for (const QString& parte : {raro.mid(8, 20), QStringLiteral("\\e"), QStringLiteral("[x]"),
                                 QStringLiteral("_a_"), QStringLiteral("50%")})
        EXPECT_EQ(cantidad(QStringLiteral("SELECT * FROM [Notas] WHERE texto LIKE ?"),
                           {QStringLiteral("%") + patronLike(parte) + u'%'}),
                  2)
            << parte.toStdString();
    EXPECT_EQ(cantidad(QStringLiteral("SELECT * FROM [Notas] WHERE id > 0 AND texto LIKE ?"),
                       {QStringLiteral("%") + patronLike(QStringLiteral("5_%"))}),
              0);
}

TEST_F(ServidorSqlServer, OrdenEspanolEIgualdadSinMayusculasConAcentos) {
    cn().ejecutar(
        QStringLiteral("CREATE TABLE [Nombres] (id INT IDENTITY(1,1) PRIMARY KEY, nombre NVARCHAR(20))"));
    for (const char* n : {"Oso", "Ñandú", "nube", "Nzeta"})
        cn().ejecutar(QStringLiteral("INSERT INTO [Nombres] (nombre) VALUES (?)"), {QString::fromUtf8(n)});
    EXPECT_EQ(columna(QStringLiteral("SELECT nombre FROM [Nombres] ORDER BY nombre")),
              (std::vector<QString>{"nube", "Nzeta", QStringLiteral("Ñandú"), "Oso"}));
    EXPECT_EQ(cantidad(QStringLiteral("SELECT * FROM [Nombres] WHERE nombre = 'ñANDÚ'")), 1);
    EXPECT_EQ(cantidad(QStringLiteral("SELECT * FROM [Nombres] WHERE nombre = ?"), {QStringLiteral("ÑANDÚ")}),
              1);
    EXPECT_EQ(cantidad(QStringLiteral("SELECT * FROM [Nombres] WHERE nombre = 'nandu'")), 0);
    EXPECT_EQ(cantidad(QStringLiteral("SELECT * FROM [Nombres] WHERE UPPER(nombre) LIKE 'ñan%'")), 1);
    EXPECT_EQ(cantidad(QStringLiteral("SELECT * FROM [Nombres] WHERE nombre + '' LIKE 'N%'")), 2);
    EXPECT_EQ(
        cantidad(QStringLiteral("SELECT DISTINCT nombre FROM [Nombres] WHERE nombre IN ('OSO', 'oso')")), 1);
}

TEST_F(ServidorSqlServer, ListaDeRegistrosEnTablaSinClave) {
    guion(kTablas);
    Registros rs(cn(), QStringLiteral("SELECT * FROM [Config]"));
    EXPECT_EQ(rs.cantidadCampos(), 2); // the hidden key does not show
    rs.asignar(QStringLiteral("NomDoc"), QStringLiteral("Beatriz"));
    rs.actualizar();
    EXPECT_EQ(primero(QStringLiteral("SELECT NomDoc FROM [Config]")).aTexto(), QStringLiteral("Beatriz"));
    cn().ejecutar(QStringLiteral("DELETE FROM [Config]"));
    rs.asignar(QStringLiteral("NomDoc"), QStringLiteral("Carla"));
    try {
        rs.actualizar();
        ADD_FAILURE() << "a vanished row was updated";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.numero(), kErrorFilaNoEncontrada);
    }
}

TEST_F(ServidorSqlServer, ServidorInalcanzableOBaseInexistenteDanNumeroYDescripcion) {
    const QString host = QString::fromLocal8Bit(std::getenv("ORBELIA_PG_HOST"));
    const auto sinServidor = ParametrosConexion::sqlServer(
        host + QStringLiteral("\\1"), QStringLiteral("Datos"), QStringLiteral("x"), QStringLiteral("y"));
    const auto sinBase =
        ParametrosConexion::sqlServer(base_->parametros().servidor, QStringLiteral("NoExiste"),
                                      QString::fromLocal8Bit(std::getenv("ORBELIA_PG_USER")));
    for (const ParametrosConexion& parametros : {sinServidor, sinBase}) {
        try {
            Conexion c(parametros);
            ADD_FAILURE() << parametros.cadena().toStdString();
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.numero(), kErrorConexionFallida);
            EXPECT_GT(e.descripcion().size(), 40) << e.what();
        }
    }
}

} // namespace
