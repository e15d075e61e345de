#include "catalogs/graficos.h"

namespace catalogs {

using core::llenar;
using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;

graficos::graficos()
    : VentanaTrabajo(QStringLiteral("Recursos Adicionales")),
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

} // namespace catalogs
