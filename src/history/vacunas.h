#pragma once

#include "core/ventanas.h"

#include <QWidget>

namespace platform::controles {
class Combo;
class Grilla;
} // namespace platform::controles

class QLabel;

namespace history {

// Stand-in vaccination card: its vaccine type and the vaccines of that type.
class vacunas : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "vacunas";

    vacunas();
    bool esHija() const override { return true; }

    // Fills `lista` with the vaccines of the type chosen in `tipo`, by priority and name.
    void listarvacunas2();

    platform::controles::Combo* tipo;
    platform::controles::Grilla* lista;
    QLabel* fecnac;   // the birth date, set by the opener
    QLabel* edadactu; // the current age, set by the opener
};

} // namespace history
