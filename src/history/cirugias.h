#pragma once

#include "core/ventana_trabajo.h"

namespace history {

// Stand-in surgeries window of the open patient.
class cirugias : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "cirugias";

    cirugias();

    virtual void cargar();

    Combo* lista;
};

} // namespace history
