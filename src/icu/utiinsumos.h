#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QLineEdit;

namespace icu {

// Stand-in supply line of the intensive-care unit: the quantity box the coded lists return to.
class utiinsumos : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "utiinsumos";

    utiinsumos();

    QLineEdit* cantidad;
};

} // namespace icu
