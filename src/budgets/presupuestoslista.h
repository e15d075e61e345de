#pragma once

#include "core/ventana_trabajo.h"

#include <QLabel>

namespace budgets {

// Stand-in budgets list: the patient it shows and the grid's layout.
class presupuestoslista : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "presupuestoslista";

    presupuestoslista();

    virtual void listar();

    QLabel* nuhcpacipresu; // hidden: the patient shown, "0" for all budgets
    Grilla* lista;
};

} // namespace budgets
