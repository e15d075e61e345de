#pragma once

#include "core/ventana_trabajo.h"

#include <QLabel>

namespace obstetrics {

// Stand-in delivery and newborn record of the selected fetus.
class teremba : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "teremba";

    teremba();

    virtual void cargarfinembarazo();

    Combo* partoatendidopor;
    Combo* neonatoatendidopor;
    Combo* anticoncepmetodo;
    QLabel* edadmadre;
};

} // namespace obstetrics
