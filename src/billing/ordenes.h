#pragma once

#include "core/ventana_trabajo.h"

#include <QCheckBox>

namespace billing {

// Stand-in orders, sessions and payments window of the open patient.
class ordenes : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "ordenes";

    ordenes();

    virtual void listarordenes();
    virtual void listarsesiones();
    virtual void listarpagos();
    // Shows the tooth and face columns of `lista2` in place of the session columns, or the reverse,
    // and keeps the choice in the workstation settings.
    void moduodonto_Click();

    Combo* medico;
    Combo* medicop;
    Grilla* lista2;
    QCheckBox* moduodonto;
};

} // namespace billing
