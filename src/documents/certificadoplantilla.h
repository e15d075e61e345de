#pragma once

#include "core/ventana_trabajo.h"
#include "platform/controles/texto_enriquecido.h"

namespace documents {

// Stand-in document-template editor: its header box.
class certificadoplantilla : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "certificadoplantilla";

    certificadoplantilla()
        : VentanaTrabajo(QStringLiteral("Informes, Notas, Certificados, Recetas, Cartas, Solicitudes, etc.")),
          encabezado(nuevo<platform::controles::TextoEnriquecido>(QStringLiteral("encabezado"))) {}

    virtual void listarcertificados() {}

    platform::controles::TextoEnriquecido* encabezado;
};

} // namespace documents
