#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QPushButton;

namespace platform::controles {
class Grilla;
}

namespace consultations {

// Stand-in analyses template of a laboratory study ("Análisis"), one per coded-list slot.
class abmana : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "abmana";

    abmana();

    // Fills `lista` with the `Lista Analisis` rows of the study keyed in `claveitemeditado`; the
    // modify and delete buttons are enabled when there is a row.
    void listarana();

    QString Tag; // the slot, "1" to "6"
    platform::controles::Grilla* lista;
    QPushButton* modificar;
    QPushButton* eliminar;
};

} // namespace consultations
