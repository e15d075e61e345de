#pragma once

#include "core/ventana_trabajo.h"

namespace exams {

// Stand-in colposcopy window of the open patient.
class esquemacolpos : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "esquemacolpos";

    esquemacolpos();

    virtual void listaresquecolpos();

    Combo* lista;
};

} // namespace exams
