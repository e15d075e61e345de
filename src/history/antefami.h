#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QPushButton;

namespace platform::controles {
class Lista;
}

namespace history {

// Stand-in family antecedents window: one relative's pathologies and regular medications with
// their delete buttons.
class antefami : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "antefami";

    antefami();
    bool esHija() const override { return true; }

    platform::controles::Lista* listaanteper;
    platform::controles::Lista* listaantepermedi;
    QPushButton* elimidiagper;
    QPushButton* elimimediper;
};

} // namespace history
