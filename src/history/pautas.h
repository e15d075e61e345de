#pragma once

#include "core/ventana_trabajo.h"

namespace history {

// Stand-in milestones window of the open patient.
class pautas : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "pautas";

    pautas();

    virtual void cargarpautas();
};

} // namespace history
