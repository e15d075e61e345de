#pragma once

#include "core/ventana_trabajo.h"

namespace exams {

// Stand-in optic nerve window of the open patient.
class nerviooptico : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "nerviooptico";

    nerviooptico();

    virtual void listarnerviooptico();

    Combo* lista;
};

} // namespace exams
