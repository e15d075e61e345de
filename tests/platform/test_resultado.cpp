#include "platform/db/resultado.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::db::Resultado;
using platform::db::Valor;

// Rows spread over several blocks; removals at the edges and across block boundaries must keep
// every other row, with its identity, in order.
TEST(Resultado, QuitarYReemplazarFilasEntreBloquesConservaElResto) {
    Resultado r;
    r.columnas = {"a", "b", "c"};
    r.tabla = "T";
    std::vector<int> modelo;
    for (int i = 0; i < 3000; ++i) {
        r.agregarFila({Valor(i), Valor(QString::number(i)), Valor(i * 2)}, Valor(i + 100000));
        modelo.push_back(i);
    }
    for (std::size_t quitar : {std::size_t(0), std::size_t(511), std::size_t(512), std::size_t(1023),
                               std::size_t(2047), std::size_t(2994), std::size_t(1500)}) {
        r.quitarFila(quitar);
        modelo.erase(modelo.begin() + static_cast<std::ptrdiff_t>(quitar));
    }
    r.reemplazarFila(700, {Valor(-1), Valor(QStringLiteral("x")), Valor(-2)});
    modelo[700] = -1;

    ASSERT_EQ(r.cantidadFilas(), modelo.size());
    for (std::size_t f = 0; f < modelo.size(); ++f) {
        ASSERT_EQ(r.celda(f, 0).aEntero(), modelo[f]) << "fila " << f;
        if (modelo[f] >= 0) {
            ASSERT_EQ(r.celda(f, 1).aTexto(), QString::number(modelo[f]));
            ASSERT_EQ(r.identidad(f).aEntero(), modelo[f] + 100000);
        }
    }
    // The row keeps its identity when its values are replaced.
    EXPECT_EQ(r.identidad(700).aEntero(), 100000 + 703);

    while (r.cantidadFilas() > 0)
        r.quitarFila(r.cantidadFilas() - 1);
    r.agregarFila({Valor(7), Valor(QStringLiteral("siete")), Valor(14)}, Valor(8));
    ASSERT_EQ(r.cantidadFilas(), 1u);
    EXPECT_EQ(r.celda(0, 1).aTexto(), "siete");
    EXPECT_EQ(r.identidad(0).aEntero(), 8);
}

} // namespace
