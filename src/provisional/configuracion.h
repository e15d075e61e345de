#pragma once

#include "provisional/comun.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace provisional {

// Stand-in system configuration: the active-user list, the purge dates and buttons the opener
// sets, and the way to the users window.
class configuracion : public Provisional {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "configuracion";

    configuracion();

    Q_INVOKABLE void listargeneral();
    Q_INVOKABLE void doctores_Click();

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

} // namespace provisional
