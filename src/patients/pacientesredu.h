#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::controles {
class Combo;
}

namespace patients {

// Stand-in reduced patient view: what the opening of a patient sets on it, its load and new-patient
// procedures, and the search it repeats in the chooser when it closes after saving a new patient.
class pacientesredu : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "pacientesredu";

    pacientesredu();
    bool esHija() const override { return true; }
    void Form_Unload() override;

    // Loads the patient `core::pacienteacargar`.
    virtual void cargapaciente();
    // Clears the view for a new patient.
    virtual void nuevopaciente();

    // Set by the view's save when it inserted a new patient since it was loaded.
    bool pacienteinsertado = false;

    QPushButton* ayuda;
    QLabel* HC; // the patient's `NroHC`
    QFrame* frameaccesoordenes;
    platform::controles::Combo* medico;
    platform::controles::Combo* medicop;
    QLabel* tituloid;
    QLineEdit* telcel;
    QLineEdit* telpar;
    QLineEdit* tellab;
    QLineEdit* email;
};

} // namespace patients
