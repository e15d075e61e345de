#pragma once

#include "core/ventana_trabajo.h"

namespace catalogs {

// Stand-in maintenance hub: its opener prepares nothing.
class mantenimiento : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "mantenimiento";

    mantenimiento() : VentanaTrabajo(QStringLiteral("Mantenimiento del Sistema")) {}
};

} // namespace catalogs
