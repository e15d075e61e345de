#include "base_jet.h"

#include "platform/db/formato_vb.h"

using platform::db::traducirJet;

namespace {

struct Caso {
    const char* jet;
    const char* esperado;
};

class TraductorJet : public BaseJet {
protected:
    void SetUp() override {
        BaseJet::SetUp();
        sqlite("CREATE TABLE p (id INTEGER PRIMARY KEY, nombre TEXT COLLATE ES, ape2 TEXT COLLATE ES, "
               "fecha TEXT, importe REAL, flag INTEGER)");
        sqlite("INSERT INTO p (id, nombre, fecha, importe, flag) VALUES "
               "(1, 'Oso', '2024-03-06 23:59:59', 10, -1), (2, 'Ñandú', '2024-03-07 00:00:00', 20.5, 0), "
               "(3, 'Nzeta', '2024-03-07 13:30:00', NULL, -1), (4, 'Nube', '2024-03-07 23:59:59', 5, 0), "
               "(5, NULL, '2024-03-08 00:00:00', 1, 0)");
    }

    void comprobar(std::initializer_list<Caso> casos) {
        for (const Caso& c : casos)
            EXPECT_EQ(valor(QString::fromUtf8(c.jet)), QString::fromUtf8(c.esperado)) << c.jet;
    }
};

TEST_F(TraductorJet, FechasLiteralesPasanATextoIso) {
    comprobar({
        {"SELECT #12/31/2023 23:59:59#", "2023-12-31 23:59:59"},
        {"SELECT #1/5/2024#", "2024-01-05 00:00:00"},
        {"SELECT #12/31/9999 23:59:59#", "9999-12-31 23:59:59"},
        {"SELECT #31/12/8888#", "8888-12-31 00:00:00"},
        {"SELECT '#01/02/2024#'", "#01/02/2024#"},
    });
}

TEST_F(TraductorJet, DateDiffCuentaLosLimitesCruzados) {
    comprobar({
        {"SELECT DateDiff('yyyy', #12/31/2023#, #01/01/2024#)", "1"},
        {"SELECT DateDiff('yyyy', #01/01/2023#, #12/31/2023 23:59:59#)", "0"},
        {"SELECT DateDiff('yyyy', #01/01/2024#, #12/31/2023#)", "-1"},
        {"SELECT DateDiff('d', #12/31/2023 23:59:00#, #01/01/2024 00:01:00#)", "1"},
        {"SELECT DateDiff('d', #01/01/2024 00:00:00#, #01/01/2024 23:59:59#)", "0"},
        {"SELECT datediff('m', #01/31/2024#, #02/01/2024#)", "1"},
        {"SELECT DateDiff('h', #01/01/2024 10:59:00#, #01/01/2024 11:00:00#)", "1"},
        {"SELECT DateDiff('n', #01/01/2024 10:59:59#, #01/01/2024 11:00:00#)", "1"},
        {"SELECT DateDiff('ww', #03/09/2024#, #03/10/2024#)", "1"}, // Saturday to Sunday
        {"SELECT DateDiff('d', NULL, #01/01/2024#)", "<nulo>"},
        {"SELECT DateDiff('yyyy', fecha, #01/01/2025#) FROM p WHERE id = 1", "1"},
    });
}

TEST_F(TraductorJet, IifEIsnullConNulos) {
    comprobar({
        {"SELECT iif(1 = 1, 'sí', 'no')", "sí"},
        {"SELECT iif(NULL, 'a', 'b')", "b"},
        {"SELECT isnull(NULL)", "-1"},
        {"SELECT isnull('')", "0"},
        {"SELECT iif(isnull(importe) <> 0, 0, importe) FROM p WHERE id = 3", "0"},
        {"SELECT iif(isnull(sum(importe))<>0,0,sum(importe)) FROM p WHERE id = 0", "0"},
        {"SELECT iif(isnull(sum(importe))<>0,0,sum(importe)) FROM p", "36.5"},
        {"SELECT count(*) FROM p WHERE (flag = 0 or isnull(importe) <> 0)", "4"},
        {"SELECT iif(isdate(fecha), datediff('d', fecha, #03/10/2024#), 90000) FROM p WHERE id = 2", "3"},
        {"SELECT iif(isdate(nombre), 1, 90000) FROM p WHERE id = 2", "90000"},
    });
}

TEST_F(TraductorJet, AmpersandTrataNuloComoTextoVacio) {
    comprobar({
        {"SELECT 'a' & NULL", "a"},
        {"SELECT NULL & NULL", "<nulo>"},
        {"SELECT NULL & NULL & NULL", "<nulo>"},
        {"SELECT 'a' & (NULL & 'b')", "ab"},
        {"SELECT 'x' & 1 + 2", "x3"}, // & binds looser than +
        {"SELECT 'n' & 2 * 3 & 'z'", "n6z"},
        {"SELECT iif('ab' = 'a' & 'b', 1, 0)", "1"}, // and tighter than =
        {"SELECT nombre & ' ' & ape2 & ', ' & id FROM p WHERE id = 2", "Ñandú , 2"},
        {"SELECT count(*) FROM p WHERE nombre LIKE '%' & 'and' & '%'", "1"},
        {"SELECT 'a&b'", "a&b"},
    });
}

TEST_F(TraductorJet, AmpersandEnUpdateEInsert) {
    jet("UPDATE [p] SET ape2 = ape2 & 'línea 1' & ? WHERE id = 1");
    EXPECT_EQ(valor("SELECT ape2 FROM p WHERE id = 1"), "línea 1");
    jet("UPDATE p SET ape2 = ape2 & ' + ' & (id * 2) WHERE id = 1");
    EXPECT_EQ(valor("SELECT ape2 FROM p WHERE id = 1"), "línea 1 + 2");
    jet("INSERT INTO p (id, nombre) VALUES (9, 'a' & NULL & 'b')");
    EXPECT_EQ(valor("SELECT nombre FROM p WHERE id = 9"), "ab");
}

TEST_F(TraductorJet, VerdaderoYFalso) {
    comprobar({
        {"SELECT True", "-1"},
        {"SELECT False", "0"},
        {"SELECT count(*) FROM p WHERE flag = True", "2"},
        {"SELECT count(*) FROM p WHERE flag = false", "3"},
    });
}

TEST_F(TraductorJet, FuncionesDeTextoYFecha) {
    comprobar({
        {"SELECT ucase('ñandú')", "ÑANDÚ"},
        {"SELECT lcase('ÁRBOL')", "árbol"},
        {"SELECT lcase(left(rtrim(ltrim('  Pérez ')),1))", "p"},
        {"SELECT trim('  a b  ')", "a b"},
        {"SELECT Year(#03/07/2024#)", "2024"},
        {"SELECT Month(fecha) FROM p WHERE id = 2", "3"},
        {"SELECT Day(fecha) FROM p WHERE id = 2", "7"},
        {"SELECT Month(NULL)", "<nulo>"},
        {"SELECT IsDate('2024-03-07 10:00:00')", "-1"},
        {"SELECT IsDate('hola')", "0"},
        {"SELECT IsDate(NULL)", "0"},
        {"SELECT \"comillas dobles\"", "comillas dobles"},
        {"SELECT round(2.456, 2)", "2.46"},
    });
}

TEST_F(TraductorJet, FormatConPatronesVbEnEsAR) {
    comprobar({
        {"SELECT format(#03/07/2024 09:05:00#, 'dd/mm/yyyy hh:nn')", "07/03/2024 09:05"},
        {"SELECT format(fecha, 'yyyymmddhhnn') FROM p WHERE id = 3", "202403071330"},
        {"SELECT format(fecha, 'dd/mm/yyyy') FROM p WHERE id = 3", "07/03/2024"},
        {"SELECT format(fecha, 'ddmmyyyy') FROM p WHERE id = 3", "07032024"},
        {"SELECT format(1234.5, '#,0.00')", "1.234,50"},
        {"SELECT format(-1234567.125, '#,0.00')", "-1.234.567,13"},
        {"SELECT format(1.005, '#,0.00')", "1,01"},
        {"SELECT format(0.5, '0.00')", "0,50"},
        {"SELECT format(1234.5, '#,0')", "1.235"},
        {"SELECT format(12, '#,0.00')", "12,00"},
        {"SELECT format(importe, '#,0.00') FROM p WHERE id = 3", "<nulo>"},
        {"SELECT format(sum(importe), '#,0.00') FROM p", "36,50"},
    });
}

TEST_F(TraductorJet, DiaCompletoSeleccionaSoloEseDia) {
    EXPECT_EQ(filas("SELECT id FROM p WHERE fecha BETWEEN #03/07/2024 00:00:00# AND #03/07/2024 23:59:59# "
                    "ORDER BY id"),
              (QStringList{"2", "3", "4"}));
    EXPECT_EQ(
        valor(
            "SELECT count(*) FROM p WHERE fecha >= #03/07/2024 00:00:00# AND fecha <= #03/07/2024 23:59:59#"),
        "3");
}

TEST_F(TraductorJet, TopEnConsultaYSubconsulta) {
    EXPECT_EQ(filas("SELECT TOP 2 id FROM p ORDER BY id DESC"), (QStringList{"5", "4"}));
    EXPECT_EQ(filas("SELECT DISTINCTROW TOP 1 nombre FROM p WHERE id > 1 ORDER BY nombre DESC;"),
              (QStringList{"Ñandú"}));
    EXPECT_EQ(filas("SELECT DISTINCT TOP 1 nombre FROM p WHERE id > 1 ORDER BY nombre"),
              (QStringList{"<nulo>"}));
    EXPECT_EQ(filas("SELECT nombre FROM p ORDER BY iif(id = 2, nombre, 'oso'), id"),
              (QStringList{"Ñandú", "Oso", "Nzeta", "Nube", "<nulo>"}));
    EXPECT_EQ(valor("SELECT count(*) FROM p WHERE id IN (SELECT TOP 1 id FROM p ORDER BY importe DESC)"),
              "1");
    EXPECT_EQ(valor("SELECT (SELECT TOP 1 nombre FROM p ORDER BY id) & '!'"), "Oso!");
}

TEST_F(TraductorJet, TextoSinMayusculasConAcentosYOrdenEspanol) {
    const QStringList orden{"<nulo>", "Nube", "Nzeta", "Ñandú", "Oso"};
    EXPECT_EQ(filas("SELECT nombre FROM p ORDER BY nombre"), orden);
    EXPECT_EQ(filas("SELECT nombre & ape2 AS n FROM p ORDER BY n"), orden)
        << "a computed text sorts the same";
    EXPECT_EQ(filas("SELECT ucase(nombre) FROM p ORDER BY 1 DESC"),
              (QStringList{"OSO", "ÑANDÚ", "NZETA", "NUBE", "<nulo>"}));
    comprobar({
        {"SELECT count(*) FROM p WHERE nombre = 'ÑANDÚ'", "1"},
        {"SELECT count(*) FROM p WHERE nombre = 'Nandu'", "0"},
        {"SELECT count(*) FROM p WHERE ucase(nombre) = 'ñandú'", "1"},
        {"SELECT count(*) FROM p WHERE nombre LIKE 'ñan%'", "1"},
        {"SELECT count(*) FROM p WHERE nombre > 'nzz'", "2"},
    });
}

TEST_F(TraductorJet, AgrupaYDistingueSinMayusculas) {
    sqlite("INSERT INTO p (id, nombre) VALUES (6, 'OSO'), (7, 'oso')");
    sqlite("CREATE INDEX nombre ON p (nombre)");
    EXPECT_EQ(valor("SELECT count(*) FROM p WHERE [nombre] = 'oSo'"), "3");
    EXPECT_EQ(valor("SELECT count(*) FROM (SELECT DISTINCT nombre FROM p)"), "5");
    // DISTINCTROW merges only rows of the same records, so equal texts of different rows stay.
    EXPECT_EQ(valor("SELECT count(*) FROM (SELECT DISTINCTROW nombre FROM p)"), "7");
    EXPECT_EQ(valor("SELECT count(*) FROM (SELECT nombre & '' FROM p GROUP BY nombre & '')"), "5");
    EXPECT_EQ(valor("SELECT count(*) FROM (SELECT DISTINCT lcase(nombre) & '' FROM p WHERE id <> 5)"), "4");
}

TEST_F(TraductorJet, LikeConClasesDeJet) {
    const struct {
        const char* texto;
        const char* patron;
        const char* esperado;
    } casos[] = {
        {"50%", "50[%]", "-1"}, {"500", "50[%]", "0"},    {"a_b", "a[_]b", "-1"},  {"axb", "a[_]b", "0"},
        {"[x]", "[[]x]", "-1"}, {"b", "[a-c]", "-1"},     {"d", "[a-c]", "0"},     {"d", "[!a-c]", "-1"},
        {"B", "[a-c]", "-1"},   {"ÑANDÚ", "ñandú", "-1"}, {"Ñandu", "ñandú", "0"}, {"abc", "a%", "-1"},
        {"abc", "_b_", "-1"},   {"abc", "%c%", "-1"},     {"ab", "a_c", "0"},      {"aXbXc", "%x%x%c", "-1"},
        {"", "%", "-1"},        {"a", "", "0"},
    };
    for (const auto& c : casos) {
        const QString sql = QStringLiteral("SELECT '%1' LIKE '%2'")
                                .arg(QString::fromUtf8(c.texto), QString::fromUtf8(c.patron));
        EXPECT_EQ(valor(sql), QString::fromUtf8(c.esperado)) << sql.toStdString();
    }
    EXPECT_EQ(valor("SELECT 'A%' LIKE 'a!%' ESCAPE '!'"), "-1"); // a truth value reads as Jet's -1
    EXPECT_EQ(valor("SELECT 'Ab' LIKE 'a!%' ESCAPE '!'"), "0");
    EXPECT_EQ(valor("SELECT NULL LIKE '%'"), "<nulo>");
    EXPECT_EQ(valor("SELECT count(*) FROM p WHERE nombre NOT LIKE 'n%'"), "2");
}

TEST_F(TraductorJet, SentenciasCompletasComoLasEscribenLasVentanas) {
    sqlite(
        "CREATE TABLE \"Pacientes Pagos\" (id INTEGER PRIMARY KEY, NroPaci INTEGER, quien TEXT COLLATE ES, "
        "importe REAL, fecha TEXT)");
    sqlite("INSERT INTO \"Pacientes Pagos\" (NroPaci, quien, importe, fecha) VALUES (1, 'P', 1000, "
           "'2024-03-07 10:00:00'), (1, 'p', 234.5, '2024-03-07 11:00:00'), (1, 'O', 99, '2024-03-07 "
           "12:00:00')");
    EXPECT_EQ(
        valor(
            "SELECT format((SELECT iif(isnull(sum(importe))<>0,0,sum(importe)) FROM [Pacientes Pagos] "
            "WHERE [Pacientes Pagos].quien = 'P' and [Pacientes Pagos].NroPaci = [p].id), '#,0.00') AS saldo "
            "FROM [p] WHERE id = 1"),
        "1.234,50");
    EXPECT_EQ(filas("SELECT DISTINCTROW format(pp.fecha,'dd/mm/yyyy hh:nn') & ' ' & ucase(p.nombre) AS linea "
                    "FROM [Pacientes Pagos] AS pp INNER JOIN p ON pp.NroPaci = p.id "
                    "WHERE pp.fecha BETWEEN #03/07/2024 00:00:00# AND #03/07/2024 23:59:59# "
                    "ORDER BY format(pp.fecha,'yyyymmddhhnn') DESC"),
              (QStringList{"07/03/2024 12:00 OSO", "07/03/2024 11:00 OSO", "07/03/2024 10:00 OSO"}));
    EXPECT_EQ(valor("SELECT count(*) FROM p WHERE lcase(left(rtrim(ltrim(nombre)),1)) = 'ñ' Or "
                    "lcase(left(rtrim(ltrim(nombre)),1)) = 'o'"),
              "2");
}

TEST(TraduccionJet, ReescribeSoloLoQueCorresponde) {
    EXPECT_EQ(traducirJet("SELECT [Agenda Turnos].[Fecha] FROM [Agenda Turnos] WHERE id = ? AND x = '?'"),
              "SELECT \"Agenda Turnos\".\"Fecha\" FROM \"Agenda Turnos\" WHERE id = ? AND x = '?'");
    EXPECT_EQ(traducirJet("UPDATE t SET a = 'x & [y] #1/1/2024# True' WHERE b = True"),
              "UPDATE t SET a = 'x & [y] #1/1/2024# True' WHERE b = -1");
    EXPECT_EQ(traducirJet("SELECT t.True FROM t"), "SELECT t.True FROM t");
    // Not a date: left as written, so that SQLite refuses the statement instead of guessing.
    EXPECT_EQ(traducirJet("SELECT #2/30/2024#"), "SELECT #2/30/2024#");
}

TEST(FormatoVb, FechaYNumeroDesdeCpp) {
    const QDateTime f(QDate(2024, 1, 2), QTime(3, 4, 5));
    EXPECT_EQ(platform::db::formatoVb(f, "dd/mm/yyyy hh:nn:ss"), "02/01/2024 03:04:05");
    EXPECT_EQ(platform::db::formatoVb(f, "d/m/yy h:n"), "2/1/24 3:4");
    EXPECT_EQ(platform::db::formatoVb(-0.004, "#,0.00"), "0,00");
    EXPECT_EQ(platform::db::formatoVb(1234567.0, "0.00"), "1234567,00");
    EXPECT_EQ(platform::db::formatoVb(1234.5, "#,0.00", QLocale(QLocale::English, QLocale::UnitedStates)),
              "1,234.50");
}

} // namespace

namespace {

// Only a name SQLite could not find is taken as an alias, and only in the items after its own.
TEST(TraductorJetAlias, SustituyeSoloLosNombresDadosDespuesDeSuAlias) {
    const struct {
        const char* jet;
        QStringList alias;
        const char* sqlite;
    } casos[] = {
        {"SELECT a * 2 AS x, x + 1 FROM t", {}, "SELECT a * 2 AS x, x + 1 FROM t"},
        {"SELECT a * 2 AS x, x + 1 AS y, t.x, [x] & 'z', x(1) FROM t WHERE x = 1",
         {"X"},
         "SELECT a * 2 AS x, jet_numero(a * 2) + 1 AS y, t.x, concatenar((a * 2), 'z') COLLATE ES, x(1) FROM "
         "t "
         "WHERE x = 1"},
        {"SELECT x + 1, a AS x FROM t", {"x"}, "SELECT x + 1, a AS x FROM t"},
        {"SELECT DISTINCTROW TOP 3 format(c, '0') AS [c p], - [c p] AS m FROM t",
         {"c p"},
         "SELECT   jet_format(c, '0') COLLATE ES AS \"c p\", - jet_numero(jet_format(c, '0') COLLATE ES) AS "
         "m FROM t "
         "LIMIT 3"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(traducirJet(QString::fromUtf8(c.jet), c.alias).toStdString(), c.sqlite) << c.jet;
}

} // namespace
