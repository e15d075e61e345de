#pragma once

#include "config/ventana_sucursal.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace config {

// "Plantilla y Configuración para enviar Dizorodezezir de Turnos por Email": per branch, the SMTP
// account every e-mail of the branch goes through, the two appointment e-mail templates and the
// branch's name on the booking web page. The account's password is shown masked only.
class configemail : public VentanaSucursal {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "configemail";

    configemail();

    // The account fields are enabled exactly while authentication is ticked; their texts stay.
    void autenticaremail_Click();

    QLineEdit* tituloweb;
    QLineEdit* servidoremail;
    QLineEdit* puertoemail;
    QCheckBox* sslemail;
    QCheckBox* autenticaremail;
    QLabel* labelusuario;
    QLineEdit* usuarioemail;
    QLabel* labelautenti;
    QLabel* labelpassword;
    QLineEdit* passwordemail;
    QLineEdit* asuntoemail;
    QPlainTextEdit* mensajeemail;
    QLineEdit* asuntoemail2;
    QPlainTextEdit* mensajeemail2;

protected:
    void vaciar() override;
    void llenar(const platform::db::Registros& fila) override;
    void escribir(platform::db::Registros& fila) override;
    void mostrarErrorAlGuardar(const platform::Error& error) override;
};

} // namespace config
