#pragma once

#include "core/ventanas.h"

#include <QWidget>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::controles {
class Combo;
}

namespace users {

// What the login `acceso` and the change of active user `acceso2` share: the user list with its
// search box, the password box, their keys, and the checks of "Aceptar" up to the password.
class EleccionUsuario : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    // Fills `lisusuarios` with the users who may log in, those whose name holds the search text,
    // by priority then name; selects the active user's entry, else the first one.
    virtual void listarusuarios();

    void buscarusuario_Change();
    // Both return true when they took the key.
    bool lisusuarios_KeyPress(const QString& caracter, bool enter);
    virtual void aceptar_Click() = 0;
    virtual void salir_Click() = 0;

    QLineEdit* buscarusuario;
    platform::controles::Combo* lisusuarios;
    QLineEdit* claveactual;
    QPushButton* aceptar;
    QPushButton* salir;
    QLabel* imagen;

protected:
    EleccionUsuario(const QString& titulo, int largobusqueda, const QString& textosalir);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    // Steps of "Aceptar" up to the password check: the chosen entry, its branch, the row still there,
    // the password. The chosen user's id when all of them pass; a refusal has told the user why.
    std::optional<std::int32_t> usuarioaceptado();

    // Where the derived window places the frame's controls.
    QWidget* marco;
};

} // namespace users
