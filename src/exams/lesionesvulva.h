#pragma once

#include "core/ventana_trabajo.h"

namespace exams {

// Stand-in vulvar lesions window of the open patient.
class lesionesvulva : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "lesionesvulva";

    lesionesvulva();

    virtual void listarlesionesvulva();

    Combo* lista;
};

} // namespace exams
