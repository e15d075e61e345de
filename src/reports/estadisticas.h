#pragma once

#include "core/ventana_trabajo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace reports {

// Stand-in consultation reports: the filter the main window prepares.
class estadisticas : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "estadisticas";

    estadisticas();

    virtual void listardoctorestadisticas();

    QLineEdit* consultasentre;
    QLineEdit* consultasy;
    Combo* horadesde;
    Combo* minudesde;
    Combo* horahasta;
    Combo* minuhasta;
    Combo* sexo;
    Combo* embarazo;
    Combo* lisdocto;
    QLabel* Label4;
    QCheckBox* usarcie10;
};

} // namespace reports
