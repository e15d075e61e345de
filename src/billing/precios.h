#pragma once

#include "core/ventana_trabajo.h"

#include <QRadioButton>

namespace billing {

// Stand-in price-list window: its insurer selector and the decimal separator of an imported file.
class precios : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "precios";

    precios();

    virtual void listarcober2();
    virtual void listarvalprestasql() {}

    Combo* tipo4;
    QRadioButton* separadorpunto;
    QRadioButton* separadorcoma;
};

} // namespace billing
