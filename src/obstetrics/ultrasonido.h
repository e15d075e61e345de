#pragma once

#include "core/ventana_trabajo.h"

#include <QLabel>

namespace obstetrics {

// Stand-in ultrasound studies window of the open patient.
class ultrasonido : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "ultrasonido";

    ultrasonido();

    virtual void cargarpelvi();
    virtual void cargarprimer();
    virtual void cargartercer();

    QLabel* nombrepaci;
    Combo* listapelvi;
    Combo* listaprimer;
    Combo* listatercer;
};

} // namespace obstetrics
