#pragma once

#include "core/ventana_trabajo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace config {

// Stand-in system configuration: the active-user list, the purge dates and buttons the opener
// sets, and the way to the users window.
class configuracion : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "configuracion";

    configuracion();

    virtual void listargeneral();
    virtual void doctores_Click();

    Combo* lisdocto;
    QPushButton* doctores;
    QCheckBox* llegosolosecretarias;
    QCheckBox* atenderconhc;
    QCheckBox* noborraratendidos;
    QCheckBox* versaldoanioactual;
    QLineEdit* fechaturnos;
    QPushButton* eliminarturnosanteriores;
    QLineEdit* fechahistorial;
    QPushButton* eliminarhistorial;
    QPushButton* eliminarpacientes;
    QLineEdit* fechacaja;
    QPushButton* eliminarcaja;
    QLineEdit* fechaordenes;
    QPushButton* eliminarordenes;
    QLineEdit* fechapagos;
    QPushButton* eliminarpagos;
};

} // namespace config
