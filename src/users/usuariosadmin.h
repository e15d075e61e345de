#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace users {

// "Permiso para Acceder a la Configuración del Sistema": stands in front of the configuration
// window once some user is an administrator; only the active administrator's own password opens it.
class usuariosadmin : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "usuariosadmin";

    usuariosadmin();

    void aceptar_Click();
    void salir_Click();
    void Form_Unload() override;

    QGroupBox* frame;
    QLineEdit* claveactual;
    QPushButton* aceptar;
    QPushButton* salir;
};

} // namespace users
