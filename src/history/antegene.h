#pragma once

#include "core/ventanas.h"

#include <QWidget>

namespace platform::controles {
class Combo;
}

namespace history {

// Stand-in general antecedents window: the tobacco, alcohol and drug lists of the coded lists.
class antegene : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "antegene";

    antegene();
    bool esHija() const override { return true; }

    platform::controles::Combo* tabaco;
    platform::controles::Combo* alcohol;
    platform::controles::Combo* drogas;
};

} // namespace history
