#include "base_jet.h"

#include "platform/db/texto_sql.h"

using namespace platform::db;

namespace {

class TextoSql : public BaseJet {
protected:
    void SetUp() override {
        BaseJet::SetUp();
        sqlite("CREATE TABLE [Agenda Telefonica] (id INTEGER PRIMARY KEY, Ape TEXT COLLATE ES)");
    }
};

const QStringList& textosDificiles() {
    static const QStringList textos{
        "O'Brien",
        "dijo \"hola\"",
        "50%",
        "a_b",
        "#12/31/2023#",
        "[x]",
        "a]b",
        "x -- y",
        "a; DROP TABLE t",
        "l1\nl2\r\n",
        "Ñandú ü",
        "' OR ''='",
        "&",
        "?",
        "5_0",
        "500",
        "x",
        "'' & ''",
        "\\%",
        "[!a-c]",
        "",
    };
    return textos;
}

TEST_F(TextoSql, ElTextoSeGuardaYSeEncuentraTalCual) {
    for (const QString& t : textosDificiles())
        jet("INSERT INTO [Agenda Telefonica] (Ape) VALUES (" + comillas(t) + ")");
    for (const QString& t : textosDificiles()) {
        const QString donde = " FROM [Agenda Telefonica] WHERE Ape = " + comillas(t);
        EXPECT_EQ(filas("SELECT Ape" + donde), QStringList{t}) << t.toStdString();
    }
    EXPECT_EQ(valor("SELECT count(*) FROM [Agenda Telefonica]"), QString::number(textosDificiles().size()));
}

TEST_F(TextoSql, ComoValorDeLikeLosComodinesSeCoincidenASiMismos) {
    for (const QString& t : textosDificiles())
        jet("INSERT INTO [Agenda Telefonica] (Ape) VALUES (" + comillas(t) + ")");
    for (const QString& t : textosDificiles()) {
        if (t.isEmpty()) continue;
        const QString sql = "SELECT Ape FROM [Agenda Telefonica] WHERE Ape LIKE " + comillas(patronLike(t));
        EXPECT_EQ(filas(sql), QStringList{t}) << sql.toStdString();
    }
    // The caller's own wildcards keep their role around the escaped text.
    EXPECT_EQ(filas("SELECT Ape FROM [Agenda Telefonica] WHERE Ape LIKE " +
                    comillas("%" + patronLike("_") + "%") + " ORDER BY Ape"),
              (QStringList{"5_0", "a_b"}));
    EXPECT_EQ(filas("SELECT Ape FROM [Agenda Telefonica] WHERE Ape LIKE '%' & " + comillas(patronLike("0%")) +
                    " & '%'"),
              QStringList{"50%"});
}

TEST(TextoSqlFormas, LiteralesDeFechaDeCadaDialecto) {
    const QDateTime f(QDate(2024, 3, 7), QTime(9, 5, 3));
    EXPECT_EQ(fechaJet(f), "#03/07/2024 09:05:03#");
    EXPECT_EQ(fechaSqlServer(f), "'20240307 09:05:03'");
    EXPECT_EQ(comillas("it's"), "'it''s'");
    EXPECT_EQ(patronLike("a%b_c[d]"), "a[%]b[_]c[[]d]");
}

TEST_F(TextoSql, LaFechaDeJetLlegaComoTextoGuardado) {
    EXPECT_EQ(valor("SELECT " + fechaJet(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)))),
              "2024-12-31 23:59:59");
}

} // namespace
