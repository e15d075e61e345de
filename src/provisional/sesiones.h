#pragma once

#include "provisional/comun.h"

#include <QLineEdit>

namespace provisional {

// Stand-in sessions list: the dates, branch and filter lists the main window fills, and the grid's
// layout.
class sesiones : public Provisional {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "sesiones";

    sesiones();

    Q_INVOKABLE void listar();
    Q_INVOKABLE void listarcoberesta();
    Q_INVOKABLE void listarlisdocto();
    Q_INVOKABLE void listarpracticas();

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

} // namespace provisional
