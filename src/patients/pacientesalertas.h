#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace patients {

// "Alertas del Paciente!!": the open patient's allergies over the disabled record window, which
// its unload enables again.
class pacientesalertas : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "pacientesalertas";

    pacientesalertas();
    bool esHija() const override { return true; }

    void aceptar_Click();

    QPlainTextEdit* alertas;
    QPushButton* aceptar;
};

} // namespace patients
