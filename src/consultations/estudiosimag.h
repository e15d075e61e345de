#pragma once

#include "core/ventana_trabajo.h"

namespace consultations {

// Stand-in attached-files window: with `Tag` "2" the files of the patient itself.
class estudiosimag : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "estudiosimag";

    estudiosimag();

    virtual void listar();

    Grilla* lista;
    QString Tag;
};

} // namespace consultations
