#pragma once

#include "core/ventana_trabajo.h"

#include <QLineEdit>

namespace billing {

// Stand-in orders list: the dates, branch and filter lists the main window fills.
class contable : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "contable";

    contable();

    virtual void listar();
    virtual void listarcoberesta();
    virtual void listarlisderivadores();
    virtual void listarlisdocto();
    virtual void listarlisdocto2();
    virtual void listarpracticas();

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

} // namespace billing
