#pragma once

#include "platform/dialogos.h"

#include <gtest/gtest.h>
#include <iostream>

namespace prueba {

// After a failed test, what the dialogs showed: the failure often reads from there.
inline void mostrarDialogosSiFallo() {
    if (!::testing::Test::HasFailure()) return;
    for (const auto& m : platform::dialogos::mostrados())
        std::cerr << m.clase.toStdString() << " | " << m.titulo.toStdString() << " | "
                  << m.texto.toStdString() << "\n";
}

} // namespace prueba
