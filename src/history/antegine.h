#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QPushButton;

namespace platform::controles {
class Lista;
}

namespace history {

// Stand-in gyneco-obstetric antecedents window: the patient's gynaecological diseases and
// operations with their delete buttons.
class antegine : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "antegine";

    antegine();
    bool esHija() const override { return true; }

    platform::controles::Lista* listaanteenfergine;
    platform::controles::Lista* listaanteopergine;
    QPushButton* elimienfergine;
    QPushButton* elimiopergine;
};

} // namespace history
