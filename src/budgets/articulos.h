#pragma once

#include "core/ventana_trabajo.h"

namespace budgets {

// Stand-in article-catalogue window.
class articulos : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "articulos";

    articulos() : VentanaTrabajo(QStringLiteral("Artículos")) {}

    virtual void listarproductos() {}
};

} // namespace budgets
