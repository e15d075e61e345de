#pragma once

#include "billing/filtros_facturacion.h"

namespace billing {

// Stand-in orders list: the dates, branch and filter lists the main window fills.
class contable : public FiltrosFacturacion {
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

    Lista* coberturasselec; // hidden: the insurers of "<Seleccionar varias coberturas>"
    Combo* lisdocto;
    Combo* lisdocto2;
    Combo* lisderivadores;
    Combo* lispracticas;
    Lista* practicasselec; // hidden: the practices of "<Seleccionar varias prácticas>"
    Grilla* lista;
};

} // namespace billing
