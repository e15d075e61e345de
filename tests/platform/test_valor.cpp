#include "platform/db/errores.h"
#include "platform/db/valor.h"
#include "platform/error.h"

#include <gtest/gtest.h>

using namespace platform::db;

TEST(Valor, ConvierteANumero) {
    struct Caso {
        Valor valor;
        std::int64_t entero;
        double doble;
    };
    const Caso casos[] = {
        {Valor(), 0, 0},          {Valor(42), 42, 42},     {Valor(2.5), 2, 2.5},
        {Valor(3.5), 4, 3.5},     {Valor(-2.5), -2, -2.5}, {Valor(" 12 "), 12, 12},
        {Valor("1.75"), 2, 1.75}, {Valor(true), -1, -1},   {Valor(QDate(1900, 1, 1)), 2, 2},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.valor.aEntero(), c.entero) << c.valor.aTexto().toStdString();
        EXPECT_DOUBLE_EQ(c.valor.aDoble(), c.doble) << c.valor.aTexto().toStdString();
    }
}

TEST(Valor, ConvierteATexto) {
    EXPECT_EQ(Valor().aTexto(), QString());
    EXPECT_EQ(Valor(7).aTexto(), QStringLiteral("7"));
    EXPECT_EQ(Valor(2.50).aTexto(), QStringLiteral("2.5"));
    EXPECT_EQ(Valor(0.1 + 0.2).aTexto(), QStringLiteral("0.3"));
    EXPECT_EQ(Valor(1e17).aTexto(), QStringLiteral("100000000000000000"));
    EXPECT_EQ(Valor(QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9))).aTexto(),
              QStringLiteral("2024-02-29 13:05:09"));
}

TEST(Valor, ConvierteAFechaDesdeTextoYNumero) {
    const QDateTime esperada(QDate(2023, 12, 31), QTime(23, 59, 58));
    EXPECT_EQ(Valor("2023-12-31 23:59:58").aFecha(), esperada);
    EXPECT_EQ(Valor("2023-12-31").aFecha(), QDateTime(QDate(2023, 12, 31), QTime(0, 0)));
    EXPECT_EQ(Valor(2.5).aFecha(), QDateTime(QDate(1900, 1, 1), QTime(12, 0)));
    EXPECT_FALSE(Valor().aFecha().isValid());
}

TEST(Valor, NoConvertibleEsErrorTipoNoCoincide) {
    for (const Valor& v : {Valor("abc"), Valor(""), Valor(QByteArray("\x01", 1))}) {
        try {
            (void)v.aEntero();
            ADD_FAILURE() << "convirtió " << v.aTexto().toStdString();
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.numero(), kErrorTipoNoCoincide);
        }
    }
    EXPECT_THROW((void)Valor("ayer").aFecha(), platform::Error);
}

TEST(Valor, EsNumeroYBooleano) {
    EXPECT_TRUE(Valor("3,5").esNumero() == false);
    EXPECT_TRUE(Valor("-3.5").esNumero());
    EXPECT_FALSE(Valor().esNumero());
    EXPECT_TRUE(Valor(-1).aBooleano());
    EXPECT_TRUE(Valor("True").aBooleano());
    EXPECT_FALSE(Valor(0).aBooleano());
    EXPECT_FALSE(Valor().aBooleano());
}
