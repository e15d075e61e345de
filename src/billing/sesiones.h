#pragma once

#include "core/ventana_trabajo.h"

#include <QLineEdit>

namespace billing {

// Stand-in sessions list: the dates, branch and filter lists the main window fills, and the grid's
// layout.
class sesiones : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "sesiones";

    sesiones();

    virtual void listar();
    virtual void listarcoberesta();
    virtual void listarlisdocto();
    virtual void listarpracticas();

    QLineEdit* inifecha;
    QLineEdit* finfecha;
    QLineEdit* inifechahonor;
    QLineEdit* finfechahonor;
    Combo* lissucursal; // 0 all branches, n > 0 branch n - 1
    Combo* listaobra;
    Combo* lisdocto;
    Combo* lispracticas;
    Grilla* lista;
};

} // namespace billing
