#pragma once

#include "core/ventana_trabajo.h"

#include <QLineEdit>

namespace billing {

// What the orders and sessions lists filter on first, made in this order at the top of either: the
// order and fee date ranges, the branch (filled) and the insurer.
class FiltrosFacturacion : public core::VentanaTrabajo {
    Q_OBJECT

public:
    explicit FiltrosFacturacion(const QString& titulo);

    QLineEdit* inifecha;
    QLineEdit* finfecha;
    QLineEdit* inifechahonor;
    QLineEdit* finfechahonor;
    Combo* lissucursal; // 0 all branches, n > 0 branch n - 1
    Combo* listaobra;
};

} // namespace billing
