#pragma once

#include "core/ventana_trabajo.h"

namespace billing {

// Stand-in practice-catalogue window.
class nomenclador : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "nomenclador";

    nomenclador() : VentanaTrabajo(QStringLiteral("Nomenclador")) {}

    virtual void listar() {}
};

} // namespace billing
