#pragma once

#include "consultations/formularios_consulta.h"

class QCheckBox;

namespace consultations {

// Stand-in general physical exam: the anthropometric-control choice and the height label.
class consultaexagene : public FormularioRevision {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "consultaexagene";

    consultaexagene();

    QCheckBox* nuevopercentilo; // hidden unless the consultation is being edited
    QLabel* unidadtallaetiqueta;
};

} // namespace consultations
