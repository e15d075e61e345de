#pragma once

#include "config/ventana_encabezado.h"

namespace config {

// "Encabezado de Tickets de Impresión": per branch, the formatted header of the receipts and
// appointment tickets printed on narrow paper, with the doctor tags.
class encabezadoticket : public VentanaEncabezado {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "encabezadoticket";

    encabezadoticket();

    platform::controles::TextoEnriquecido* encabezadoticketcaja;

protected:
    void vaciar() override;
    void llenar(const platform::db::Registros& fila) override;
    void escribir(platform::db::Registros& fila) override;
};

} // namespace config
