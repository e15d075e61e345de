#pragma once

#include "provisional/comun.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace provisional {

// Stand-in consultation reports: the filter the main window prepares.
class estadisticas : public Provisional {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "estadisticas";

    estadisticas();

    Q_INVOKABLE void listardoctorestadisticas();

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

} // namespace provisional
