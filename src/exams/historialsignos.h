#pragma once

#include "core/ventana_trabajo.h"

namespace exams {

// Stand-in vital-signs history; `Tag` "1" when the patient window opened it.
class historialsignos : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "historialsignos";

    historialsignos();

    virtual void listar();

    Grilla* lista;
    QString Tag;
};

} // namespace exams
