#pragma once

#include "core/ventana_trabajo.h"

#include <QLabel>

namespace exams {

// Stand-in anthropometric controls of the open patient.
class graficasp : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "graficasp";

    graficasp();

    virtual void listarcontroles();

    QLabel* paciente;
    QLabel* edad;
    Grilla* lista;
};

} // namespace exams
