#include "platform/db/registros.h"
#include "support/base_prueba.h"
#include "support/definiciones_prueba.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace platform::db;
using prueba::clave;
using prueba::columna;
using prueba::numeroDeError;

namespace {

long long centavos(const Valor& v) {
    return std::llround(v.aDoble() * 100);
}

// Amounts, names that must exist and the forms each dialect takes from its original engine.
class ImportesYNombres : public prueba::PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        DefinicionColumna importe = columna("importe", TipoColumna::Single);
        importe.defecto = Valor(0);
        cn().catalogo().crearTabla(
            {QStringLiteral("Caja"),
             {clave(), columna("detalle", TipoColumna::VarWChar, 50), importe,
              columna("numero", TipoColumna::SmallInt), columna("fecha", TipoColumna::Date),
              columna("texto", TipoColumna::VarWChar, 30)},
             {{QStringLiteral("id"), QStringLiteral("id"), true}}});
    }

    Valor primero(const QString& sql) {
        Registros rs(cn(), sql);
        return rs.cantidad() == 0 ? Valor() : rs.valor(rs.nombreCampo(0));
    }
    // Each row as its cells' texts joined by "|".
    std::vector<QString> filas(const QString& sql) {
        std::vector<QString> textos;
        for (Registros rs(cn(), sql); !rs.fin(); rs.moverSiguiente()) {
            QStringList celdas;
            for (int i = 0; i < rs.cantidadCampos(); ++i)
                celdas << rs.valor(rs.nombreCampo(i)).aTexto();
            textos.push_back(celdas.join(u'|'));
        }
        return textos;
    }
};

TEST_P(ImportesYNombres, LosImportesConservanSusCentavos) {
    cn().ejecutar(QStringLiteral("INSERT INTO [Caja] (detalle, importe) VALUES ('texto', 1234567.89)"));
    cn().ejecutar(QStringLiteral("INSERT INTO [Caja] (detalle, importe) VALUES ('valor', ?)"), {1234567.89});
    {
        Registros rs(cn(), QStringLiteral("SELECT * FROM [Caja] WHERE id = 0"));
        rs.agregarNuevo();
        rs.asignar(QStringLiteral("detalle"), QStringLiteral("lista"));
        rs.asignar(QStringLiteral("importe"), 1234567.88);
        rs.actualizar();
        EXPECT_EQ(centavos(rs[QStringLiteral("importe")]), 123456788);
        rs.asignar(QStringLiteral("importe"), centavos(rs[QStringLiteral("importe")]) / 100.0 + 0.01);
        rs.actualizar();
    }
    cn().ejecutar(QStringLiteral("UPDATE [Caja] SET importe = importe + 0.01 WHERE detalle = 'texto'"));
    cn().ejecutar(QStringLiteral("UPDATE [Caja] SET importe = importe - 0.01 WHERE detalle = 'texto'"));
    for (const QString& v : filas(QStringLiteral("SELECT importe FROM [Caja] ORDER BY id")))
        EXPECT_EQ(v, QStringLiteral("1234567.89"));
    for (Registros rs(cn(), QStringLiteral("SELECT importe FROM [Caja]")); !rs.fin(); rs.moverSiguiente())
        EXPECT_EQ(rs[QStringLiteral("importe")].aDoble(), 1234567.89);

    cn().iniciarTransaccion();
    for (int i = 0; i < 10000; ++i)
        cn().ejecutar(QStringLiteral("INSERT INTO [Caja] (detalle, importe) VALUES ('centavo', ?)"), {0.01});
    cn().confirmarTransaccion();
    const QString suma = esJet() ? QStringLiteral("iif(isnull(sum(importe))<>0,0,sum(importe))")
                                 : QStringLiteral("isnull(sum(importe),0)");
    EXPECT_EQ(centavos(primero(
                  QStringLiteral("SELECT %1 AS total FROM [Caja] WHERE detalle = 'centavo'").arg(suma))),
              10000);
    EXPECT_EQ(centavos(primero(QStringLiteral("SELECT %1 AS total FROM [Caja]").arg(suma))),
              3 * 123456789LL + 10000);

    // The catalogue still names the declared type.
    const auto columnas = cn().catalogo().columnas(QStringLiteral("Caja"));
    EXPECT_EQ(columnas[2].tipo, TipoColumna::Single);
    ASSERT_TRUE(columnas[2].defecto.has_value());
    EXPECT_EQ(columnas[2].defecto->aEntero(), 0);
    if (!esJet()) {
        EXPECT_EQ(
            primero(QStringLiteral("SELECT DATA_TYPE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = "
                                   "'Caja' and COLUMN_NAME = 'importe'"))
                .aTexto(),
            QStringLiteral("real"));
    }
}

TEST_P(ImportesYNombres, UnNombreEntreCorchetesQueNoEsColumnaEsUnError) {
    cn().ejecutar(QStringLiteral("INSERT INTO [Caja] (detalle, importe) VALUES ('noexiste', 5)"));
    const long numero = esJet() ? 1 : -2147217900; // the engine's own: SQLite's code, SQLSTATE class 42
    const struct {
        const char* caso;
        const char* sql;
    } casos[] = {
        {"select", "SELECT [noexiste] FROM [Caja]"},
        {"select, where", "SELECT id FROM [Caja] WHERE [detale] = 'noexiste'"},
        {"update's where", "UPDATE [Caja] SET importe = 7 WHERE [noexiste] = 'noexiste'"},
        {"create index", "CREATE INDEX detalle ON [Caja]([detale])"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(numeroDeError([&] { cn().ejecutar(QString::fromUtf8(c.sql)); }), numero);
    }
    EXPECT_EQ(numeroDeError([&] { Registros(cn(), QStringLiteral("SELECT [noexiste] FROM [Caja]")); }),
              numero);
    EXPECT_EQ(primero(QStringLiteral("SELECT importe FROM [Caja]")).aEntero(), 5);
    EXPECT_EQ(cn().catalogo().indices(QStringLiteral("Caja")).size(), 1u);
    // A text in double quotes is still a text in Jet's own dialect.
    if (esJet()) {
        EXPECT_EQ(primero(QStringLiteral("SELECT id FROM [Caja] WHERE detalle = \"noexiste\"")).aEntero(), 1);
    }
}

// Each form the original engine took and the other engine refuses, with its value.
TEST_P(ImportesYNombres, LasFormasDelMotorOriginalDanSuValor) {
    cn().ejecutar(
        QStringLiteral("INSERT INTO [Caja] (detalle, importe, numero, texto) VALUES ('a', 1234.5, 0, "
                       "'Ana')"));
    cn().ejecutar(QStringLiteral("INSERT INTO [Caja] (detalle, importe, numero, texto) VALUES ('b', 200, -3, "
                                 "NULL)"));
    cn().ejecutar(
        QStringLiteral("INSERT INTO [Caja] (detalle, importe, numero, fecha) VALUES ('c', 0.5, 7, ?)"),
        {QDateTime(QDate(2024, 3, 7), QTime(10, 0))});
    struct Caso {
        const char* forma;
        const char* sql;
        std::vector<QString> filas;
    };
    const std::vector<Caso> servidor = {
        {"'' with a number gives 0",
         "SELECT CASE WHEN numero <= 0 THEN '' ELSE numero END FROM [Caja] ORDER BY id",
         {"0", "0", "7"}},
        {"a number's text with a number",
         "SELECT CASE WHEN [Caja].numero<=0 THEN '12' ELSE [Caja].numero END + 1 FROM [Caja] ORDER BY id",
         {"13", "13", "8"}},
        {"'' with an amount",
         "SELECT CASE WHEN numero = 7 THEN '' ELSE importe END FROM [Caja] ORDER BY id",
         {"1234.5", "200", "0"}},
        {"'' with a text stays text",
         "SELECT CASE WHEN texto is null THEN '' ELSE texto END FROM [Caja] ORDER BY id",
         {"Ana", "", ""}},
        {"only constants stay text",
         "SELECT CASE WHEN numero=7 THEN 'Si' WHEN numero=0 THEN 'No' ELSE '' END FROM [Caja] ORDER BY id",
         {"No", "", "Si"}},
        {"isdate of a date column and of NULL",
         "SELECT isdate(fecha) AS a, isdate(NULL) AS b FROM [Caja] ORDER BY id",
         {"0|0", "0|0", "1|0"}},
        {"isdate of texts",
         "SELECT isdate(texto) AS a, isdate('20240307 10:00:00') AS b, isdate('2024-02-30') AS c, isdate('') "
         "AS d FROM [Caja] "
         "WHERE id = 1",
         {"0|1|0|0"}},
        {"isdate in a filter",
         "SELECT detalle FROM [Caja] WHERE (isdate(fecha)<>0 and Month(fecha)=3) ORDER BY id",
         {"c"}},
    };
    const std::vector<Caso> jet = {
        {"alias reused, formatted amounts read back in the workstation's notation",
         "SELECT format(importe, '#,0.00') AS costopaci, format(importe / 4, '#,0.00') AS pagospaci, "
         "format(costopaci - pagospaci, '#,0.00') AS debepaci FROM [Caja] ORDER BY id",
         {"1.234,50|308,63|925,87", "200,00|50,00|150,00", "0,50|0,13|0,37"}},
        {"alias of an alias, bracketed",
         "SELECT importe * 2 AS doble, doble + 1 AS mas, [mas] * 10 FROM [Caja] ORDER BY id",
         {"2469|2470|24700", "400|401|4010", "1|2|20"}},
        {"a column keeps its meaning over an alias of its name",
         "SELECT importe * 2 AS numero, numero & '' AS n FROM [Caja] ORDER BY id",
         {"2469|0", "400|-3", "1|7"}},
    };
    for (const Caso& c : esJet() ? jet : servidor) {
        SCOPED_TRACE(c.forma);
        try {
            EXPECT_EQ(filas(QString::fromUtf8(c.sql)), c.filas) << c.sql;
        } catch (const platform::Error& e) {
            ADD_FAILURE() << c.sql << ": " << e.descripcion().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, ImportesYNombres, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
