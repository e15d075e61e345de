#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QPushButton;

namespace platform::controles {
class Combo;
class Lista;
} // namespace platform::controles

namespace history {

// Stand-in general antecedents window: the tobacco, alcohol and drug lists of the coded lists, and
// the patient's pathologies and regular medications with their delete buttons.
class antegene : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "antegene";

    antegene();
    bool esHija() const override { return true; }

    platform::controles::Combo* tabaco;
    platform::controles::Combo* alcohol;
    platform::controles::Combo* drogas;
    platform::controles::Lista* listaanteper;
    platform::controles::Lista* listaantepermedi;
    QPushButton* elimidiagper;
    QPushButton* elimimediper;
};

} // namespace history
