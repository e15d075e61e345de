#pragma once

#include "provisional/comun.h"

namespace provisional {

// Stand-in bed board: the board's grid layout.
class uti : public Provisional {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "uti";

    uti();

    Q_INVOKABLE void listarcamas();

    Grilla* lista;
};

} // namespace provisional
