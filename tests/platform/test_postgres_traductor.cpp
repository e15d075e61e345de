#include "platform/db/traductor_sqlserver.h"

#include <gtest/gtest.h>

using namespace platform::db;

namespace {

TEST(TraductorSqlServer, ReescribeLasFormasDelDialecto) {
    const struct {
        const char* sqlServer;
        const char* postgres;
    } casos[] = {
        {"SELECT TOP 5 * FROM [Agenda Turnos] WHERE NroHC = ? ORDER BY Fecha DESC, id",
         "SELECT * FROM \"agenda turnos\" WHERE \"nrohc\" = $1 ORDER BY \"fecha\" DESC NULLS LAST, \"id\" "
         "NULLS FIRST LIMIT 5"},
        {"SELECT (SELECT TOP 1 x FROM t ORDER BY f) AS p FROM [Pacientes]",
         "SELECT (SELECT \"x\" FROM \"t\" ORDER BY \"f\" NULLS FIRST LIMIT 1) AS \"p\" FROM \"pacientes\""},
        {"SELECT isnull(sum(importe),0), datediff(yyyy, [Pacientes].FeNac, '20240101') FROM x",
         "SELECT coalesce(sum(\"importe\"),0), orbelia.datediff('yyyy', \"pacientes\".\"fenac\", '20240101') "
         "FROM \"x\""},
        {"SELECT format(Fecha,'dd/MM/yyyy HH:mm') FROM t WHERE Ape LIKE '%50[%] O''Brien[_]\\%' AND b = True",
         "SELECT orbelia.formato(\"fecha\",'dd/MM/yyyy HH:mm') FROM \"t\" WHERE \"ape\" ILIKE '%50\\% "
         "O''Brien\\_\\\\%' AND \"b\" = -1"},
        {"SELECT * FROM INFORMATION_SCHEMA.COLUMNS WHERE COLUMN_NAME = 'x' and TABLE_NAME = 'Lista Doctores'",
         "SELECT * FROM orbelia.columns WHERE \"column_name\" = 'x' AND \"table_name\" = 'Lista Doctores'"},
        {"SELECT Name FROM SYS.DEFAULT_CONSTRAINTS WHERE PARENT_OBJECT_ID = OBJECT_ID('Config')",
         "SELECT \"name\" FROM orbelia.default_constraints WHERE \"parent_object_id\" = "
         "orbelia.object_id('Config')"},
        {"SELECT DISTINCT UPPER(a) + N'x' FROM t LEFT JOIN u ON t.id = u.id",
         "SELECT DISTINCT upper(\"a\") + 'x' FROM \"t\" LEFT JOIN \"u\" ON \"t\".\"id\" = \"u\".\"id\""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(traducirSqlServer(QString::fromUtf8(c.sqlServer)).toStdString(), c.postgres) << c.sqlServer;
}

TEST(TraductorSqlServer, TablaUnicaSoloCuandoCadaFilaEsUnaFilaDeLaTabla) {
    const struct {
        const char* sql;
        const char* tabla;
    } casos[] = {
        {"SELECT * FROM [Config]", "Config"},
        {"SELECT TOP 1 a, (SELECT count(*) FROM b) AS n FROM [Lista Doctores] WHERE id = 0 ORDER BY a",
         "Lista Doctores"},
        {"SELECT isnull(sum(importe),0) FROM [Caja]", ""},
        {"SELECT DISTINCT a FROM t", ""},
        {"SELECT a FROM t GROUP BY a", ""},
        {"SELECT * FROM t, u", ""},
        {"SELECT * FROM t INNER JOIN u ON t.id = u.id", ""},
        {"SELECT * FROM INFORMATION_SCHEMA.COLUMNS", ""},
        {"UPDATE t SET a = 1", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(tablaUnica(QString::fromUtf8(c.sql)), QString::fromUtf8(c.tabla)) << c.sql;
}

TEST(TraductorSqlServer, CondicionalSeparaLasSentenciasDelBloque) {
    const auto c = analizarCondicional(QStringLiteral(
        "IF NOT EXISTS (SELECT * FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = 'CamasGastos') BEGIN "
        "CREATE TABLE "
        "[CamasGastos] (id INT IDENTITY(1,1) PRIMARY KEY, detalle NVARCHAR(250)) CREATE INDEX idcamapaci ON "
        "[CamasGastos](idcamapaci) END"));
    ASSERT_TRUE(c.has_value());
    EXPECT_TRUE(c->negado);
    EXPECT_EQ(c->consulta,
              QStringLiteral("SELECT * FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = 'CamasGastos'"));
    ASSERT_EQ(c->cuerpo.size(), 2);
    EXPECT_TRUE(c->cuerpo[1].startsWith(QLatin1String("CREATE INDEX")));

    const auto alter = analizarCondicional(
        QStringLiteral("IF EXISTS (SELECT 1) BEGIN ALTER TABLE [Config] DROP COLUMN agendafull END"));
    ASSERT_TRUE(alter.has_value());
    EXPECT_FALSE(alter->negado);
    EXPECT_EQ(alter->cuerpo, QStringList{QStringLiteral("ALTER TABLE [Config] DROP COLUMN agendafull")});
    EXPECT_FALSE(analizarCondicional(QStringLiteral("SELECT 1")).has_value());
}

// A text literal among a CASE's results takes the type of its first result that is not a constant.
TEST(TraductorSqlServer, ElTipoDeUnCaseLoDaSuPrimerResultadoNoConstante) {
    const struct {
        const char* sqlServer;
        const char* postgres;
    } casos[] = {
        {"SELECT CASE WHEN numero<=0 THEN '' ELSE numero END",
         "SELECT CASE WHEN \"numero\"<=0 THEN orbelia.literal_como('', \"numero\") ELSE \"numero\" END"},
        {"SELECT CASE x WHEN 1 THEN '5' WHEN 2 THEN isnull(a,0) ELSE ' ' END",
         "SELECT CASE \"x\" WHEN 1 THEN orbelia.literal_como('5', coalesce(\"a\",0)) WHEN 2 THEN "
         "coalesce(\"a\",0) ELSE orbelia.literal_como(' ', coalesce(\"a\",0)) END"},
        {"SELECT CASE WHEN a=1 THEN 'Si' WHEN a=2 THEN 'No' ELSE '' END",
         "SELECT CASE WHEN \"a\"=1 THEN 'Si' WHEN \"a\"=2 THEN 'No' ELSE '' END"},
        {"SELECT CASE WHEN a=1 THEN 'x1' ELSE b END", "SELECT CASE WHEN \"a\"=1 THEN 'x1' ELSE \"b\" END"},
        {"SELECT CASE WHEN a=1 THEN '' ELSE ? END", "SELECT CASE WHEN \"a\"=1 THEN '' ELSE $1 END"},
        {"SELECT CASE WHEN a=1 THEN '' ELSE N'x' END", "SELECT CASE WHEN \"a\"=1 THEN '' ELSE 'x' END"},
        {"SELECT CASE WHEN a=1 THEN (CASE WHEN b=1 THEN '' ELSE b END) ELSE '0' END",
         "SELECT CASE WHEN \"a\"=1 THEN (CASE WHEN \"b\"=1 THEN orbelia.literal_como('', \"b\") ELSE \"b\" "
         "END) "
         "ELSE orbelia.literal_como('0', (CASE WHEN \"b\"=1 THEN orbelia.literal_como('', \"b\") ELSE \"b\" "
         "END)) "
         "END"},
        {"SELECT isdate([Pacientes].UltimaCons)", "SELECT orbelia.isdate(\"pacientes\".\"ultimacons\")"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(traducirSqlServer(QString::fromUtf8(c.sqlServer)).toStdString(), c.postgres) << c.sqlServer;
}

TEST(TraductorSqlServer, OrdenesDeEsquema) {
    const auto agregar =
        analizarEsquemaSqlServer(QStringLiteral("ALTER TABLE [Lista Doctores] ADD moduloweb BIT DEFAULT 0"));
    ASSERT_TRUE(agregar && std::holds_alternative<OrdenAgregarColumna>(*agregar));
    const auto& a = std::get<OrdenAgregarColumna>(*agregar);
    EXPECT_EQ(a.tabla, QStringLiteral("Lista Doctores"));
    EXPECT_EQ(a.columna.tipo, TipoColumna::Boolean);
    EXPECT_EQ(a.columna.defecto->aEntero(), 0);

    const auto ancho =
        analizarEsquemaSqlServer(QStringLiteral("ALTER TABLE [Caja] ALTER COLUMN detalle nvarchar(30)"));
    ASSERT_TRUE(ancho && std::holds_alternative<OrdenCambiarColumna>(*ancho));
    EXPECT_EQ(std::get<OrdenCambiarColumna>(*ancho).tamano, 30);

    const auto indice =
        analizarEsquemaSqlServer(QStringLiteral("CREATE UNIQUE INDEX nrohc ON [Pacientes](nrohc)"));
    ASSERT_TRUE(indice && std::holds_alternative<OrdenCrearIndice>(*indice));
    EXPECT_TRUE(std::get<OrdenCrearIndice>(*indice).indice.unico);

    EXPECT_FALSE(
        analizarEsquemaSqlServer(QStringLiteral("ALTER TABLE [Config] ADD CONSTRAINT a3_x DEFAULT 0 FOR x")));
    EXPECT_EQ(
        traducirOrdenEspecial(QStringLiteral("ALTER TABLE [Config] ADD CONSTRAINT a3_x DEFAULT 'No' FOR x")),
        QStringLiteral("ALTER TABLE \"config\" ALTER COLUMN \"x\" SET DEFAULT 'No'"));
    EXPECT_EQ(traducirOrdenEspecial(QStringLiteral("CREATE DATABASE [Da\"tos]")),
              QStringLiteral("CREATE DATABASE \"da\"\"tos\""));
}

} // namespace
