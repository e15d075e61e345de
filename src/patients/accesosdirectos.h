#pragma once

#include "core/ventanas.h"

#include <QWidget>
#include <array>

class QPushButton;

namespace platform::controles {
class Combo;
}

namespace patients {

// The active user's ten shortcut choices for the patient window's "PREDEFINIDO" section.
class accesosdirectos : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "accesosdirectos";
    static constexpr int kRanuras = 10;

    accesosdirectos();
    bool esHija() const override { return true; }

    // The ten lists back at "<Sin Acceso Directo>", then the active user's stored codes.
    void cargar();
    void moduloseleccionado_Click(int Index);
    void guardar_Click();
    void cancelar_Click();

    // Element 0 is unused: the slots count from 1, as the buttons of the patient window do.
    std::array<QPushButton*, kRanuras + 1> predefinido{};
    std::array<platform::controles::Combo*, kRanuras + 1> moduloseleccionado{};
    QPushButton* guardar;
    QPushButton* cancelar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

} // namespace patients
