#include "core/importes.h"

#include <gtest/gtest.h>

using namespace core::importes;

namespace {

TEST(Importes, LeeLaNotacionDelPuestoEnCentavosExactos) {
    const struct {
        const char* texto;
        std::optional<Centavos> centavos;
    } casos[] = {
        {"1.234.567,89", 123456789},
        {"1234567,89", 123456789},
        {"-0,01", -1},
        {" 12345,67 ", 1234567},
        {"0,1", 10},
        {",5", 50},
        {"7", 700},
        {"0,005", 1},   // halves away from zero
        {"-0,005", -1}, // likewise below zero
        {"0,004", 0},
        {"92233720368547,75", 9223372036854775},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1,2,3", std::nullopt},
        {"12.5", std::nullopt}, // a stray grouping mark is no number here
    };
    for (const auto& caso : casos)
        EXPECT_EQ(leer(QString::fromUtf8(caso.texto)), caso.centavos) << caso.texto;
}

TEST(Importes, SumanYComparanSinErrorBinario) {
    EXPECT_EQ(*leer(QStringLiteral("0,1")) + *leer(QStringLiteral("0,2")), *leer(QStringLiteral("0,3")));
    Centavos pagado = 0;
    for (int i = 0; i < 6; ++i)
        pagado += deValor(0.1);
    EXPECT_EQ(deValor(0.6) - pagado, 0);
    EXPECT_EQ(deValor(0.1 + 0.2), 30);
    EXPECT_EQ(deValor(12345.67), 1234567);
    EXPECT_DOUBLE_EQ(aValor(1234567), 12345.67);
}

TEST(Importes, FormatosDelPuestoYDelServidor) {
    EXPECT_EQ(formatear(123456789), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(formatear(-1), QStringLiteral("-0,01"));
    EXPECT_EQ(formatear(0), QStringLiteral("0,00"));
    EXPECT_EQ(textoCaja(1234550), QStringLiteral("12345,5"));
    EXPECT_EQ(textoCaja(1200), QStringLiteral("12"));
    EXPECT_EQ(textoCaja(-1), QStringLiteral("-0,01"));
    EXPECT_EQ(deServidor(QStringLiteral("1,234.50")), QStringLiteral("1.234,50"));
    EXPECT_EQ(deServidor(QStringLiteral("-1,234,567.89")), QStringLiteral("-1.234.567,89"));
    EXPECT_EQ(deServidor(QStringLiteral("0.10")), QStringLiteral("0,10"));
    EXPECT_EQ(deServidor(QStringLiteral("n/d")), QStringLiteral("n/d"));
}

} // namespace
