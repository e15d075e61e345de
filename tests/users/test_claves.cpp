#include "users/claves.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using users::clavevalida;
using users::comprobarclave;

TEST(Claves, SeGuardaUnHashSaladoQueNoContieneLaClave) {
    const QString guardada = users::cifrarclave(QStringLiteral("  Secreto9 "));
    const QStringList partes = guardada.split(u'$');
    ASSERT_EQ(partes.size(), 4);
    EXPECT_EQ(partes[0], QStringLiteral("pbkdf2-sha256"));
    EXPECT_GE(partes[1].toInt(), 100000);
    EXPECT_FALSE(guardada.contains(QStringLiteral("Secreto9")));
    EXPECT_LE(guardada.size(), 255);                                     // the width of claveusuario
    EXPECT_NE(users::cifrarclave(QStringLiteral("Secreto9")), guardada); // a fresh salt each time
    EXPECT_FALSE(users::esclaveantigua(guardada));

    EXPECT_TRUE(comprobarclave(QStringLiteral("Secreto9"), guardada));
    EXPECT_TRUE(comprobarclave(QStringLiteral(" Secreto9  "), guardada));
    EXPECT_FALSE(comprobarclave(QStringLiteral("secreto9"), guardada));
    EXPECT_FALSE(comprobarclave(QStringLiteral("Secreto"), guardada));
    EXPECT_FALSE(comprobarclave(QString(), guardada));
}

TEST(Claves, UnaClaveVaciaSeGuardaVacia) {
    EXPECT_EQ(users::cifrarclave(QString()), QString());
    EXPECT_EQ(users::cifrarclave(QStringLiteral("   ")), QString());
}

TEST(Claves, Comprobacion) {
    const struct {
        const char* escrita;
        const char* guardada;
        bool acepta;
    } casos[] = {
        {"", "", true},
        {"   ", "", true},
        {"abc", "", false},
        {"abc", "abc", true},
        {" abc ", "abc", true},
        {"abc", " abc ", true}, // plain text of an old database
        {"ABC", "abc", false},
        {"", "abc", false},
        {"ab", "abc", false},
        {"abc", "pbkdf2-sha256$1$$", false},
        {"abc", "pbkdf2-sha256$x$YWJj$YWJj", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.escrita) + " / " + caso.guardada);
        EXPECT_EQ(comprobarclave(QString::fromUtf8(caso.escrita), QString::fromUtf8(caso.guardada)),
                  caso.acepta);
    }
    EXPECT_TRUE(users::esclaveantigua(QStringLiteral("abc")));
    EXPECT_FALSE(users::esclaveantigua(QStringLiteral("  ")));
}

TEST(Claves, LoQueLasCajasDeClaveAceptan) {
    EXPECT_TRUE(clavevalida(QString()));
    EXPECT_TRUE(clavevalida(QStringLiteral("0123456789abcdefghij")));
    EXPECT_TRUE(clavevalida(QStringLiteral("AZaz09_[]^`@?<>:;=")));
    EXPECT_FALSE(clavevalida(QStringLiteral("0123456789abcdefghijk"))); // 21
    for (const char* fuera : {"a b", "a/b", "a{b", "año", "a.b"})
        EXPECT_FALSE(clavevalida(QString::fromUtf8(fuera))) << fuera;
}

} // namespace
