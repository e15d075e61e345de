#pragma once

#include "core/ventanas.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace platform::controles {
class Lista;
}

namespace agenda {

// Stand-in appointment history window: its list of appointments; opened from the patient chooser,
// the chosen patient's appointments between `desde` and `hasta`.
class resulbusque : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "resulbusque";

    resulbusque();
    bool esHija() const override { return true; }
    void Form_Unload() override;

    // Re-reads the appointments into `lista` (item data the appointment id), by date: those of the
    // patient chosen in a loaded patient chooser from `desde` 00:00:00 to `hasta` 23:59:59 (open
    // ends when empty), else all.
    void listar();

    platform::controles::Lista* lista;
    QLineEdit* desde;
    QLineEdit* hasta;
    QLabel* nompaci;
};

} // namespace agenda
