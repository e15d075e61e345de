#pragma once

#include "users/eleccion_usuario.h"

class QLabel;

namespace users {

// "Orbelia - Acceso al Sistema": who works at this workstation. Its openers set `loginarranque`,
// call `listarusuarios` and show it; a successful login writes the active user to `setup.dat`,
// shows or enables the main window and closes the login.
class acceso : public EleccionUsuario {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "acceso";

    acceso();

    void aceptar_Click() override;
    // Ends the program at once: no closing step of the main window runs.
    void salir_Click() override;

    QLabel* version;
};

} // namespace users
