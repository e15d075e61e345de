#pragma once

#include "core/ventana_trabajo.h"

namespace documents {

// Stand-in issued-documents history; `Tag` "1" when the patient window opened it.
class certificadoshistorial : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "certificadoshistorial";

    certificadoshistorial();

    virtual void listar();

    Grilla* lista;
    QString Tag;
};

} // namespace documents
