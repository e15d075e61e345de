#pragma once

#include "core/ventanas.h"

#include <QWidget>
#include <array>

class QLabel;

namespace platform::controles {
class Combo;
}

namespace patients {

// Stand-in patient record window: the coded combos that the coded lists refill.
class pacientes : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "pacientes";

    pacientes();
    bool esHija() const override { return true; }

    // Refills the list of a kind (1 to 12 here; 13 to 15 in `antegene`, 31 in `consultagine`): an
    // empty first entry with item data -1, then the kind's rows by priority and name; the first entry
    // chosen. A database error shows the error box and leaves the list as far as it was filled.
    // The antecedent lists 50 to 53 come with the antecedents windows.
    virtual void listarlistas(int codigo, int paciente, int familiar);

    QLabel* HC; // the open patient's number
    platform::controles::Combo* cobertura;
    platform::controles::Combo* tipodoc;
    platform::controles::Combo* ocupacion;
    platform::controles::Combo* relacion;
    platform::controles::Combo* ocupacionpadre;
    platform::controles::Combo* ocupacionmadre;
    platform::controles::Combo* estadocivil;
    platform::controles::Combo* etnia;
    platform::controles::Combo* ciudad;
    platform::controles::Combo* provincia;
    platform::controles::Combo* pais;
    platform::controles::Combo* estatus;
};

} // namespace patients
