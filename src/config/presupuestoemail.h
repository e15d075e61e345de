#pragma once

#include "config/ventana_sucursal.h"

class QLineEdit;

namespace config {

// "Asunto y Mensaje de email para envío de Presupuestos y Certificados": per branch, the subject and
// body of the e-mails that carry a budget and a document. The two subjects show a default while
// their columns are empty; it reaches the row when the user saves.
class presupuestoemail : public VentanaSucursal {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "presupuestoemail";

    presupuestoemail();

    QLineEdit* asuntoemailpresu;
    QPlainTextEdit* mensajepresu;
    QLineEdit* asuntoemailinforme;
    QPlainTextEdit* mensajeinforme;

protected:
    void vaciar() override;
    void llenar(const platform::db::Registros& fila) override;
    void escribir(platform::db::Registros& fila) override;
};

} // namespace config
