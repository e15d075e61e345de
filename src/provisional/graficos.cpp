#include "provisional/graficos.h"

namespace provisional {

graficos::graficos()
    : Provisional(QStringLiteral("Recursos Adicionales")),
      categoria(nuevo<Combo>(QStringLiteral("categoria"))),
      abmcate(nuevo<QPushButton>(QStringLiteral("abmcate"))) {}

void graficos::listarcategorias() {
    try {
        llenar(*categoria, {}, QStringLiteral("SELECT id,nombre FROM [Recursos Categoria] ORDER BY nombre"));
        const bool hay = categoria->cantidad() > 0;
        if (hay) categoria->asignarIndice(0);
        abmcate->setEnabled(hay);
    } catch (const std::exception&) {
        // The library opens with what was listed.
    }
}

} // namespace provisional
