#pragma once

#include "core/ventana_trabajo.h"

namespace exams {

// Stand-in breast exam window of the open patient.
class esquemapatomama : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "esquemapatomama";

    esquemapatomama();

    virtual void cargar();

    Combo* lista;
};

} // namespace exams
