#pragma once

#include "provisional/comun.h"

#include <QPushButton>

namespace provisional {

// Stand-in resources library: its category list.
class graficos : public Provisional {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "graficos";

    graficos();

    Q_INVOKABLE void listarcategorias();

    Combo* categoria;
    QPushButton* abmcate;
};

} // namespace provisional
