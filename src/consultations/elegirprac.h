#pragma once

#include "core/ventanas.h"

#include <QPushButton>
#include <QString>
#include <QWidget>
#include <cstdint>

namespace platform::controles {
class Grilla;
}

namespace consultations {

// Stand-in practice picker ("Elegir Práctica"): the practices of the catalogue by code; a selection
// hands the practice to the order window named by `Tag` (3 the booking's order dialog).
class elegirprac : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "elegirprac";

    elegirprac();

    // Fills the grid from `Lista Nomenclador`: the id in a hidden first column, the code, the name.
    void listar();
    // Hands the practice of the grid's row to the calling window and closes.
    void seleccionar_Click();

    QString Tag;
    platform::controles::Grilla* lista;
    QPushButton* seleccionar;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
};

// The picker of a calling window's slot (1 to 6), loaded on first use.
elegirprac& ventanaselegirprac(int ranura);

// The opening for the window numbered `numero`: tag, placement, list, and shown with `abridor`
// disabled until the picker closes.
elegirprac& abrirelegirprac(std::int16_t numero, core::Ventana& abridor);

} // namespace consultations
