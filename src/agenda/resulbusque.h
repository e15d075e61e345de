#pragma once

#include "core/ventanas.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace platform::controles {
class Lista;
}

namespace agenda {

// Stand-in appointment history window: its list of appointments.
class resulbusque : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "resulbusque";

    resulbusque();
    bool esHija() const override { return true; }

    // Re-reads the appointments into `lista` (item data the appointment id), by date.
    void listar();

    platform::controles::Lista* lista;
    QLineEdit* desde;
    QLineEdit* hasta;
    QLabel* nompaci;
};

} // namespace agenda
