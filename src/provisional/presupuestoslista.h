#pragma once

#include "provisional/comun.h"

#include <QLabel>

namespace provisional {

// Stand-in budgets list: the patient it shows and the grid's layout.
class presupuestoslista : public Provisional {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "presupuestoslista";

    presupuestoslista();

    Q_INVOKABLE void listar();

    QLabel* nuhcpacipresu; // hidden: the patient shown, "0" for all budgets
    Grilla* lista;
};

} // namespace provisional
