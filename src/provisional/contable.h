#pragma once

#include "provisional/comun.h"

#include <QLineEdit>

namespace provisional {

// Stand-in orders list: the dates, branch and filter lists the main window fills.
class contable : public Provisional {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "contable";

    contable();

    Q_INVOKABLE void listar();
    Q_INVOKABLE void listarcoberesta();
    Q_INVOKABLE void listarlisderivadores();
    Q_INVOKABLE void listarlisdocto();
    Q_INVOKABLE void listarlisdocto2();
    Q_INVOKABLE void listarpracticas();

    QLineEdit* inifecha;
    QLineEdit* finfecha;
    QLineEdit* inifechahonor;
    QLineEdit* finfechahonor;
    Combo* lissucursal; // 0 all branches, n > 0 branch n - 1
    Combo* listaobra;
    Lista* coberturasselec; // hidden: the insurers of "<Seleccionar varias coberturas>"
    Combo* lisdocto;
    Combo* lisdocto2;
    Combo* lisderivadores;
    Combo* lispracticas;
    Lista* practicasselec; // hidden: the practices of "<Seleccionar varias prácticas>"
    Grilla* lista;
};

} // namespace provisional
