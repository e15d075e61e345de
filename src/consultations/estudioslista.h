#pragma once

#include "core/ventanas.h"

#include <QWidget>

namespace platform::controles {
class Combo;
}

namespace consultations {

// Stand-in patient studies window: the study type and its categories.
class estudioslista : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "estudioslista";

    estudioslista();
    bool esHija() const override { return true; }

    // Refills `categoria` with the top items of `Lista Estudios` of the type chosen in `tipo`.
    void listarcategorias();

    platform::controles::Combo* tipo;
    platform::controles::Combo* categoria;
};

} // namespace consultations
