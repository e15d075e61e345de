#pragma once

#include "core/ventana_trabajo.h"

namespace exams {

// Stand-in slit-lamp window of the open patient.
class biomicroscopia : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "biomicroscopia";

    biomicroscopia();

    virtual void listarbiomicroscopia();

    Combo* lista;
};

} // namespace exams
