#include "platform/db/errores.h"
#include "platform/db/registros.h"
#include "support/base_prueba.h"
#include "support/definiciones_prueba.h"

#include <gtest/gtest.h>

using namespace platform::db;
using prueba::clave;
using prueba::columna;

namespace {

// One statement in each dialect and the value each engine must give; a null statement is a form
// that dialect does not write.
struct Caso {
    const char* jet;
    const char* esperadoJet;
    const char* sqlServer;
    const char* esperadoSqlServer;
};

class ValoresOriginales : public prueba::PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        Catalogo& c = cn().catalogo();
        c.crearTabla({QStringLiteral("Movimientos"),
                      {clave(), columna("fecha", TipoColumna::Date), columna("importe", TipoColumna::Double),
                       columna("detalle", TipoColumna::VarWChar, 50)},
                      {}});
        c.crearTabla(
            {QStringLiteral("Ordenes Prueba"),
             {clave(), columna("costo", TipoColumna::Double), columna("honorarioextra", TipoColumna::Double)},
             {}});
        c.crearTabla(
            {QStringLiteral("Sesiones Prueba"), {clave(), columna("idorden", TipoColumna::Integer)}, {}});
        const auto fecha = [](int d, int m, int h, int n) {
            return Valor(QDateTime(QDate(2025, m, d), QTime(h, n)));
        };
        const Valor filas[][3] = {
            {fecha(3, 3, 18, 0), 10.0, QStringLiteral("abc")},
            {fecha(3, 3, 9, 0), 20.0, QStringLiteral("12")},
            {fecha(1, 2, 0, 0), 30.0, QStringLiteral("x")},
            {fecha(15, 12, 23, 30), 40.0, QStringLiteral("y")},
        };
        for (const auto& f : filas)
            cn().ejecutar(
                QStringLiteral("INSERT INTO [Movimientos] (fecha, importe, detalle) VALUES (?, ?, ?)"),
                {f[0], f[1], f[2]});
        // Orders 1 to 4: no session, one, two, and an extra fee.
        for (const double extra : {0.0, 0.0, 0.0, 100.0})
            cn().ejecutar(
                QStringLiteral("INSERT INTO [Ordenes Prueba] (costo, honorarioextra) VALUES (1234.5, ?)"),
                {extra});
        for (const int orden : {2, 3, 3})
            cn().ejecutar(QStringLiteral("INSERT INTO [Sesiones Prueba] (idorden) VALUES (?)"), {orden});
    }

    const char* sentencia(const Caso& c) const { return esJet() ? c.jet : c.sqlServer; }
    const char* esperado(const Caso& c) const { return esJet() ? c.esperadoJet : c.esperadoSqlServer; }

    // Every value of the last column, as text.
    QStringList ultimaColumna(const QString& sql) {
        Registros rs(cn(), sql);
        QStringList salida;
        const int c = rs.cantidadCampos() - 1;
        for (; !rs.fin(); rs.moverSiguiente())
            salida << (rs.valorEn(c).esNulo() ? QStringLiteral("<nulo>") : rs.valorEn(c).aTexto());
        return salida;
    }

    void comprobar(std::initializer_list<Caso> casos) {
        for (const Caso& c : casos) {
            if (!sentencia(c)) continue;
            try {
                EXPECT_EQ(ultimaColumna(QString::fromUtf8(sentencia(c))).join(u'|'),
                          QString::fromUtf8(esperado(c)))
                    << sentencia(c);
            } catch (const platform::Error& e) {
                ADD_FAILURE() << sentencia(c) << "\n" << e.what();
            }
        }
    }

    platform::Error error(const char* sql) {
        try {
            ultimaColumna(QString::fromUtf8(sql));
        } catch (const platform::Error& e) {
            return e;
        }
        ADD_FAILURE() << "sin error: " << sql;
        return platform::Error(0, {});
    }
};

TEST_P(ValoresOriginales, FechasEnAritmeticaSonNumerosDeSerie) {
    comprobar({
        {"SELECT fecha*1 FROM [Movimientos] WHERE id = 1", "45719.75",
         "SELECT format(fecha,'yyyyMMdd') FROM [Movimientos] WHERE id = 1", "20250303"},
        {"SELECT ([Movimientos].fecha*1) FROM [Movimientos] WHERE id = 3", "45689", nullptr, nullptr},
        {"SELECT CDbl(m.fecha) FROM [Movimientos] AS m WHERE m.id = 1", "45719.75", nullptr, nullptr},
        {"SELECT fecha + 1 FROM [Movimientos] WHERE id = 1", "2025-03-04 18:00:00", nullptr, nullptr},
        {"SELECT 2 + fecha - 0.75 FROM [Movimientos] WHERE id = 1", "2025-03-05 00:00:00", nullptr, nullptr},
        {"SELECT fecha - #03/01/2025# FROM [Movimientos] WHERE id = 1", "2.75", nullptr, nullptr},
        {"SELECT fecha - (SELECT fecha FROM [Movimientos] WHERE id = 2) FROM [Movimientos] WHERE id = 1",
         "0.375", nullptr, nullptr},
        {"SELECT id FROM [Movimientos] WHERE fecha > 45719.5 ORDER BY id", "1|4", nullptr, nullptr},
        {"SELECT id FROM [Movimientos] WHERE fecha < #03/03/2025# + 1 AND fecha >= #03/03/2025# ORDER BY id",
         "1|2", "SELECT id FROM [Movimientos] WHERE fecha < '20250304' AND fecha >= '20250303' ORDER BY id",
         "1|2"},
        {"SELECT id FROM [Movimientos] ORDER BY fecha*1", "3|2|1|4",
         "SELECT id FROM [Movimientos] ORDER BY format(fecha,'yyyyMMddHHmm')", "3|2|1|4"},
        {"SELECT id FROM [Movimientos] ORDER BY (fecha*1) DESC", "4|1|2|3", nullptr, nullptr},
    });
}

// The orders list's fee by sessions: Jet reads the formatted session count and base fee back as
// numbers where its fee compares and multiplies them; SQL Server repeats their expressions.
TEST_P(ValoresOriginales, HonorarioPorSesionesConAliasFormateados) {
    comprobar({
        {"SELECT format((SELECT iif(isnull(count([Sesiones Prueba].id))<>0,0,count([Sesiones Prueba].id)) "
         "FROM "
         "[Sesiones Prueba] WHERE [Sesiones Prueba].idorden = [Ordenes Prueba].id),'#,0') as totalsesiones, "
         "format([Ordenes Prueba].costo,'#,0.00') as honorarios, format( iif( honorarioextra <> 0 , "
         "honorarioextra, iif(totalsesiones > 1,totalsesiones * honorarios,honorarios) ) ,'#,0.00') as "
         "cobradr "
         "FROM [Ordenes Prueba] ORDER BY [Ordenes Prueba].id",
         "1.234,50|1.234,50|2.469,00|100,00",
         "SELECT format(CASE WHEN honorarioextra <> 0 THEN honorarioextra ELSE CASE WHEN (SELECT "
         "isnull(count([Sesiones Prueba].id),0) FROM [Sesiones Prueba] WHERE [Sesiones Prueba].idorden = "
         "[Ordenes Prueba].id)> 1 THEN (SELECT isnull(count([Sesiones Prueba].id),0) FROM [Sesiones Prueba] "
         "WHERE "
         "[Sesiones Prueba].idorden = [Ordenes Prueba].id)*[Ordenes Prueba].costo ELSE [Ordenes "
         "Prueba].costo END "
         "END,'#,0.00') as cobradr FROM [Ordenes Prueba] ORDER BY [Ordenes Prueba].id",
         "1,234.50|1,234.50|2,469.00|100.00"},
        {"SELECT format((SELECT count(*) FROM [Sesiones Prueba] WHERE [Sesiones Prueba].idorden = "
         "[Ordenes Prueba].id),'#,0') as totalsesiones, iif(totalsesiones, 'con', 'sin') & '/' & "
         "iif(totalsesiones = 1, 'una', 'otra') & '/' & iif(totalsesiones >= 2, 'varias', '-') AS hay FROM "
         "[Ordenes Prueba] ORDER BY [Ordenes Prueba].id",
         "sin/otra/-|con/una/-|con/otra/varias|sin/otra/-", nullptr, nullptr},
    });
}

TEST_P(ValoresOriginales, SubconsultaDeVariasFilasEsUnError) {
    comprobar({
        {"SELECT (SELECT [Sesiones Prueba].id FROM [Sesiones Prueba] WHERE idorden = [Ordenes Prueba].id) "
         "FROM "
         "[Ordenes Prueba] WHERE id IN (1, 2) ORDER BY id",
         "<nulo>|1",
         "SELECT (SELECT [Sesiones Prueba].id FROM [Sesiones Prueba] WHERE idorden = [Ordenes Prueba].id) "
         "FROM "
         "[Ordenes Prueba] WHERE id IN (1, 2) ORDER BY id",
         "<nulo>|1"},
        {"SELECT id FROM [Ordenes Prueba] WHERE id IN (SELECT idorden FROM [Sesiones Prueba]) AND EXISTS "
         "(SELECT "
         "id FROM [Sesiones Prueba]) ORDER BY id",
         "2|3",
         "SELECT id FROM [Ordenes Prueba] WHERE id IN (SELECT idorden FROM [Sesiones Prueba]) AND EXISTS "
         "(SELECT "
         "id FROM [Sesiones Prueba]) ORDER BY id",
         "2|3"},
        {"SELECT count(*) FROM (SELECT idorden FROM [Sesiones Prueba]) AS s, [Ordenes Prueba] WHERE "
         "[Ordenes Prueba].id = (SELECT TOP 1 idorden FROM [Sesiones Prueba] ORDER BY idorden DESC)",
         "3",
         "SELECT count(*) FROM (SELECT idorden FROM [Sesiones Prueba]) AS s, [Ordenes Prueba] WHERE "
         "[Ordenes Prueba].id = (SELECT TOP 1 idorden FROM [Sesiones Prueba] ORDER BY idorden DESC)",
         "3"},
    });
    const char* sql = "SELECT id, (SELECT [Sesiones Prueba].id FROM [Sesiones Prueba] WHERE idorden = "
                      "[Ordenes Prueba].id) AS sesion FROM [Ordenes Prueba]";
    const platform::Error e = error(sql);
    if (esJet()) {
        EXPECT_EQ(e.numero(), 3354);
        EXPECT_EQ(e.descripcion(),
                  QStringLiteral("Esta subconsulta puede devolver como máximo un registro."));
    } else {
        EXPECT_EQ(e.numero(), -2147217900);
        EXPECT_TRUE(e.descripcion().startsWith(QStringLiteral("La subconsulta ha devuelto más de un valor")))
            << e.what();
    }
    EXPECT_NE(prueba::numeroDeError([&] {
                  cn().ejecutar(QStringLiteral(
                      "UPDATE [Ordenes Prueba] SET costo = (SELECT idorden FROM [Sesiones Prueba] "
                      "WHERE idorden = [Ordenes Prueba].id) WHERE id = 3"));
              }),
              0);
}

TEST_P(ValoresOriginales, RedondeoDeCadaMotor) {
    comprobar({
        {"SELECT Round(0.5)", "0", "SELECT round(0.5, 0)", "1"},
        {"SELECT Round(1.5)", "2", "SELECT round(1.5, 0)", "2"},
        {"SELECT Round(-1.5)", "-2", "SELECT round(-1.5, 0)", "-2"},
        {"SELECT Round(2.5)", "2", "SELECT round(2.5, 0)", "3"},
        {"SELECT Round(0.125, 2)", "0.12", "SELECT round(0.125, 2)", "0.13"},
        {"SELECT Round(2.675, 2)", "2.68", "SELECT round(2.675, 2)", "2.68"},
        {"SELECT Round(importe / 3, 2) FROM [Movimientos] WHERE id = 1", "3.33",
         "SELECT round(importe / 3, 2) FROM [Movimientos] WHERE id = 1", "3.33"},
        {"SELECT Round(NULL, 2)", "<nulo>", "SELECT round(NULL, 2)", "<nulo>"},
    });
}

TEST_P(ValoresOriginales, ComparacionesYNotComoValoresDeJet) {
    comprobar({
        {"SELECT (1 < 2)", "-1", nullptr, nullptr},
        {"SELECT 1 > 2 AS f", "0", nullptr, nullptr},
        {"SELECT NOT (1 > 2)", "-1", nullptr, nullptr},
        {"SELECT (importe > 15) * 5 FROM [Movimientos] ORDER BY id", "0|-5|-5|-5", nullptr, nullptr},
        {"SELECT count(*) FROM [Movimientos] WHERE (importe > 15) = True", "3", nullptr, nullptr},
        {"SELECT count(*) FROM [Movimientos] WHERE importe > 15 AND (detalle = 'x' OR id = 4)", "2",
         "SELECT count(*) FROM [Movimientos] WHERE importe > 15 AND (detalle = 'x' OR id = 4)", "2"},
    });
}

TEST_P(ValoresOriginales, SemanasDesdeElDomingo) {
    comprobar({
        {"SELECT DateDiff('ww', #03/01/2025#, #03/02/2025#)", "1",
         "SELECT datediff(week, '20250301', '20250302')", "1"},
        {"SELECT DateDiff('ww', #03/02/2025#, #03/08/2025 23:00#)", "0",
         "SELECT datediff(week, '20250302', '20250308 23:00')", "0"},
        {"SELECT DateDiff('ww', #03/08/2025#, #03/23/2025#)", "3",
         "SELECT datediff(wk, '20250308', '20250323')", "3"},
        {"SELECT DateDiff('ww', #03/23/2025#, #03/08/2025#)", "-3",
         "SELECT datediff(ww, '20250323', '20250308')", "-3"},
    });
}

TEST_P(ValoresOriginales, TextoMasNumeroSumaYTextoMasTextoUne) {
    comprobar({
        {"SELECT detalle + 1 FROM [Movimientos] WHERE id = 2", "13",
         "SELECT detalle + 1 FROM [Movimientos] WHERE id = 2", "13"},
        {"SELECT detalle + ' ' + detalle FROM [Movimientos] WHERE id = 2", "12 12",
         "SELECT detalle + ' ' + detalle FROM [Movimientos] WHERE id = 2", "12 12"},
        {"SELECT 'x' + detalle & 1 FROM [Movimientos] WHERE id = 2", "x121", nullptr, nullptr},
    });
    const platform::Error e = error("SELECT detalle + 1 FROM [Movimientos] WHERE id = 1");
    if (esJet()) {
        EXPECT_EQ(e.numero(), kErrorTipoNoCoincide) << e.what();
    } else {
        EXPECT_TRUE(e.descripcion().contains(QStringLiteral("'abc'"))) << e.what();
        EXPECT_TRUE(e.descripcion().contains(QStringLiteral("SQLSTATE 22018"))) << e.what();
    }
}

// A Jet form whose value SQLite would give differently fails, naming the form.
TEST_P(ValoresOriginales, FormaSinEquivalenteFallaNombrandola) {
    if (!esJet()) GTEST_SKIP() << "Jet forms";
    for (const char* sql : {"SELECT Date()", "SELECT id FROM [Movimientos] WHERE fecha < Time()",
                            "SELECT 'a' + fecha FROM [Movimientos]"}) {
        const platform::Error e = error(sql);
        EXPECT_EQ(e.numero(), kErrorFormaNoAdmitida) << sql;
        EXPECT_TRUE(e.descripcion().startsWith(QStringLiteral("La instrucción usa la forma '"))) << e.what();
    }
    EXPECT_TRUE(error("SELECT Date()").descripcion().contains(QStringLiteral("'Date()'")));
}

INSTANTIATE_TEST_SUITE_P(Motores, ValoresOriginales, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
