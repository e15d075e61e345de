#pragma once

#include <QString>

// Mail over SMTP: one message, HTML with a plain-text alternative derived from it, both UTF-8.
namespace platform::correo {

// Certificates are always verified when TLS is used.
enum class Seguridad {
    Ninguna,    // plain connection
    SiSeOfrece, // STARTTLS when the server offers it, else plain
    StartTls,   // STARTTLS required before anything is sent
    Implicita   // TLS from the first byte
};

struct Cuenta {
    QString servidor;
    int puerto = 0; // 0: 465 with implicit TLS, else 25
    Seguridad seguridad = Seguridad::Ninguna;
    // Logs in with `usuario` and `clave` only when set; the password is handed to the server and
    // nowhere else.
    bool autenticar = false;
    QString usuario;
    QString clave;
    int esperaConexion = 30; // seconds
};

struct Mensaje {
    QString de;   // address only, also the envelope sender
    QString para; // one address
    QString asunto;
    QString html;
};

// 0 when the server took the message; otherwise nothing went out and `numero` and `descripcion`
// say why.
struct Resultado {
    long numero = 0;
    QString descripcion;
    bool enviado() const { return numero == 0; }
};

// Connects, sends and closes; never throws.
Resultado enviar(const Cuenta& cuenta, const Mensaje& mensaje);

// The plain-text part sent beside `html`.
QString textoDeHtml(const QString& html);

// Tests only: server certificates are checked against the authorities of this PEM file (a throwaway
// test authority) instead of the system's. Verification itself is never turned off. An empty path
// goes back to the system's authorities.
void usarAutoridadesDePrueba(const QString& archivoPem);

} // namespace platform::correo
