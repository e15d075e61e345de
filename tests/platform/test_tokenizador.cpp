#include "platform/db/tokenizador.h"

#include <gtest/gtest.h>

using namespace platform::db;

TEST(Tokenizador, DevuelveElTextoSinCambios) {
    const QString sql = QStringLiteral("SELECT [Agenda Turnos].id, 'O''Brien' & \"x\" FROM [Agenda Turnos] "
                                       "WHERE Fecha >= #12/31/2023 00:00:00# "
                                       "AND a <> 1.5 -- fin\n AND b = ?");
    EXPECT_EQ(unir(tokenizar(sql)), sql);
}

TEST(Tokenizador, ReconoceCadaClase) {
    const auto t = tokenizar(QStringLiteral("[a b] 'x''y' #01/02/2024# 3.5e2 ? <> ("));
    std::vector<TipoToken> tipos;
    for (const Token& k : t)
        if (k.tipo != TipoToken::Espacio) tipos.push_back(k.tipo);
    EXPECT_EQ(tipos, (std::vector<TipoToken>{TipoToken::Corchetes, TipoToken::Texto, TipoToken::Fecha,
                                             TipoToken::Numero, TipoToken::Parametro, TipoToken::Operador,
                                             TipoToken::Puntuacion}));
    EXPECT_EQ(t[0].nombre(), QStringLiteral("a b"));
}

TEST(Tokenizador, NumeralSueltoNoEsFecha) {
    const auto t = tokenizar(QStringLiteral("'#' # 5"));
    EXPECT_EQ(t[0].tipo, TipoToken::Texto);
    EXPECT_EQ(t[2].tipo, TipoToken::Operador);
}
