#pragma once

#include "core/ventana_trabajo.h"

namespace exams {

// Stand-in Pap history of the open patient.
class historialpap : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "historialpap";

    historialpap();

    virtual void listar();

    Grilla* lista;
};

} // namespace exams
