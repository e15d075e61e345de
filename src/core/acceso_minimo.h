#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QLineEdit;
class QListWidget;

namespace core {

// The login window as far as the start-up needs it: the list of users who may log in and the
// password box.
class acceso : public QWidget, public Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "acceso";

    acceso();

    // Fills `lisusuarios` with the users who may log in (every kind but appointment-book-only),
    // highest priority first, then by name, keeping those whose name holds the text of
    // `buscarusuario`; each entry carries the user's id. The active user's entry is selected, or
    // the first one.
    void listarusuarios();

    QListWidget* lisusuarios;
    QLineEdit* buscarusuario;
    QLineEdit* claveactual;
};

} // namespace core
