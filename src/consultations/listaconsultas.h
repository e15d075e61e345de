#pragma once

#include "core/ventana_trabajo.h"

#include <QPushButton>

namespace consultations {

// Stand-in consultation list of the open patient: the controls and procedures its opener drives.
class listaconsultas : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "listaconsultas";

    listaconsultas();

    virtual void listardoctoresficha();
    virtual void cargaconsultas();

    Combo* lisdocto;
    Grilla* consultas;
    QPushButton* eliconsul;
};

} // namespace consultations
