#pragma once

#include "core/ventana_trabajo.h"

namespace obstetrics {

// Stand-in obstetric record of the open patient.
class fichaobs : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "fichaobs";

    fichaobs();

    virtual void cargar();
};

} // namespace obstetrics
