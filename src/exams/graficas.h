#pragma once

#include "core/ventana_trabajo.h"

#include <QRadioButton>
#include <array>

namespace exams {

// Stand-in obstetric charts of the record window's pregnancy.
class graficas : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "graficas";

    graficas();

    virtual void cargagraficas();

    Combo* tipolinea;                     // "Fina", "Media", "Gruesa", "Más gruesa"
    std::array<QRadioButton*, 4> color{}; // line colours 0 to 3
};

} // namespace exams
