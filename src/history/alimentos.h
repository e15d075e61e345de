#pragma once

#include "core/ventana_trabajo.h"

#include <QPushButton>

namespace history {

// Stand-in feeding window of the open patient.
class alimentos : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "alimentos";

    alimentos();

    virtual void cargar();

    QPushButton* guardar;
    QPushButton* cancelar;
};

} // namespace history
