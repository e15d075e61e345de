#pragma once

#include "core/ventana_trabajo.h"

namespace exams {

// Stand-in fundus window of the open patient.
class fondodeojo : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "fondodeojo";

    fondodeojo();

    virtual void listarfondodeojo();

    Combo* lista;
};

} // namespace exams
