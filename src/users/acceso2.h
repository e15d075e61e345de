#pragma once

#include "users/eleccion_usuario.h"

class QGroupBox;

namespace users {

// "Cambiar Usuario Activo del Sistema": another person takes over the workstation without leaving
// the program. Open windows stay; every later action reads the new active user.
class acceso2 : public EleccionUsuario {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "acceso2";

    acceso2();

    void aceptar_Click() override;
    void salir_Click() override;

    QGroupBox* frame;
};

} // namespace users
