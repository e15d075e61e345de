#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace icu {

// Stand-in supply line of the intensive-care unit: the supply a coded list hands back and the quantity box.
class utiinsumos : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "utiinsumos";

    utiinsumos();

    QLineEdit* cantidad;
    QLabel* tipoinsumo; // "1" a medication, "2" a complementary treatment
    QLabel* detalle;
    QLabel* idinsumo;
};

} // namespace icu
