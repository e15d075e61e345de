#pragma once

#include "core/ventana_trabajo.h"

namespace icu {

// Stand-in bed board: the board's grid layout.
class uti : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "uti";

    uti();

    virtual void listarcamas();

    Grilla* lista;
};

} // namespace icu
