#pragma once

#include "core/ventana_trabajo.h"

namespace budgets {

// Stand-in stock window: the doctor whose stock is shown.
class stock : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "stock";

    stock();

    virtual void listarlisdocto();
    virtual void listarstock() {}

    Combo* lisdocto;
};

} // namespace budgets
