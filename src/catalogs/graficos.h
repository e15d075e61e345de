#pragma once

#include "core/ventana_trabajo.h"

#include <QPushButton>

namespace catalogs {

// Stand-in resources library: its category list.
class graficos : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "graficos";

    graficos();

    virtual void listarcategorias();

    Combo* categoria;
    QPushButton* abmcate;
};

} // namespace catalogs
