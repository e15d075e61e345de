#pragma once

#include "config/ventana_sucursal.h"

class QLineEdit;

namespace config {

// "Plantilla para enviar Dizorodezezir de Turnos por WhatsApp": per branch, the country prefix of
// the patients' mobile numbers and the three WhatsApp templates the senders fill in.
class configwhatsapp : public VentanaSucursal {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "configwhatsapp";

    configwhatsapp();

    QLineEdit* codigoarea;
    QPlainTextEdit* mensajerecordatorio;
    QPlainTextEdit* mensajerecordatorio2;
    QPlainTextEdit* mensajeanular;

protected:
    void vaciar() override;
    void llenar(const platform::db::Registros& fila) override;
    void escribir(platform::db::Registros& fila) override;
};

// The tags of the appointment messages, each with the label the windows list it under.
QWidget* etiquetasTurno();
// The note on the online-booking module and its "<cancelar>" tag.
QWidget* notaModuloWeb();

} // namespace config
