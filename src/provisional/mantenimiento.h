#pragma once

#include "provisional/comun.h"

namespace provisional {

// Stand-in maintenance hub: its opener prepares nothing.
class mantenimiento : public Provisional {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "mantenimiento";

    mantenimiento() : Provisional(QStringLiteral("Mantenimiento del Sistema")) {}
};

} // namespace provisional
