#pragma once

#include "core/ventana_trabajo.h"

namespace consultations {

// Stand-in clinical text-templates window: it reads nothing until a template group is chosen.
class plantillas : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "plantillas";

    plantillas() : VentanaTrabajo(QStringLiteral("Plantillas de los items de la Consulta y HC")) {}
};

} // namespace consultations
