#pragma once

#include "billing/filtros_facturacion.h"

namespace billing {

// Stand-in sessions list: the dates, branch and filter lists the main window fills, and the grid's
// layout.
class sesiones : public FiltrosFacturacion {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "sesiones";

    sesiones();

    virtual void listar();
    virtual void listarcoberesta();
    virtual void listarlisdocto();
    virtual void listarpracticas();

    Combo* lisdocto;
    Combo* lispracticas;
    Grilla* lista;
};

} // namespace billing
