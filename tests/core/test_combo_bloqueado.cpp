#include "platform/controles/lista.h"

#include <QAbstractItemView>
#include <gtest/gtest.h>

namespace {

TEST(ComboBloqueado, SoloCambiaPorCodigo) {
    platform::controles::Combo combo;
    combo.agregar("uno");
    combo.agregar("dos");
    combo.asignarIndice(0);
    combo.asignarBloqueado(true);
    combo.showPopup();
    EXPECT_FALSE(combo.view()->isVisible());
    combo.asignarIndice(1);
    EXPECT_EQ(combo.indice(), 1);
}

} // namespace
