#pragma once

#include "platform/correo.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

class QObject;

// Appointment reminders: the message composed from a branch template, the WhatsApp link and the
// e-mail through the branch's account. The day view, the booking dialog, the all-agendas window and
// the companion programs all send through these.
namespace core {

// What every sender is given.
struct Turno {
    std::int32_t paciente = 0;    // `Pacientes.NroHC`
    QString fecha;                // "yyyy-mm-dd"
    QString hora;                 // "hh:nn", as the day grid shows it
    std::int32_t profesional = 0; // `Lista Doctores.id`
    std::int16_t tipo = 0;        // 1 new appointment, 2 reminder, 3 cancelled by the professional
    std::int16_t sucursal = 0;    // `Sucursales.id`
};

enum class Canal { WhatsApp, Email };

struct Composicion {
    bool existepaciente = false; // false: nothing was read past the patient, nothing composed
    QString contacto;            // `TelCelular` or `Email`, as stored
    QString texto;               // the template with its tags replaced
};

// Reads the patient, the professional and the branch, and fills the branch's template of the
// kind for the channel: the ten tags in order, any letter case, each searched again after every
// value put in, so a value may carry a later tag. In an e-mail the values are escaped for HTML
// while the template stays HTML; in a WhatsApp text they stay plain. `ahora` decides which
// appointments are still pending. A branch without a row is platform::Error 3021, as are database
// errors.
Composicion componerrecordatorio(const Turno& turno, Canal canal,
                                 const QDateTime& ahora = QDateTime::currentDateTime());

// The tag replacement alone, for the composers that fill their own values.
struct ValorEtiqueta {
    QString etiqueta; // "<paciente>"
    QString valor;
};
QString reemplazaretiquetas(QString plantilla, const std::vector<ValorEtiqueta>& etiquetas);

// WhatsApp: the links opened for one message. The desktop form opens `primero` (no text), then
// `segundo` two seconds later; the web client's form opens `segundo` only.
struct EnlacesWhatsApp {
    bool existepaciente = false;
    bool web = false;
    QString primero;
    QString segundo;
};
EnlacesWhatsApp enlaceswhatsapp(const Turno& turno, const QDateTime& ahora = QDateTime::currentDateTime());

// Composes and opens the links, the second after the pause on `contexto`'s thread. Says itself when
// the patient is gone and when the second link of the desktop form is refused; a refused web link
// or a database error is platform::Error, with nothing opened.
void enviarrecordatoriowhatsapp(const Turno& turno, QObject* contexto);

// E-mail: -1 when the patient no longer exists (after saying so), 0 when sent, otherwise the
// failure (a database error included), with nothing sent.
platform::correo::Resultado enviarrecordatorioemail(const Turno& turno,
                                                    const QDateTime& ahora = QDateTime::currentDateTime());

// The account of a branch row's columns.
platform::correo::Cuenta cuentasucursal(std::int16_t sucursal);
// The leading number of a text (blanks before it skipped), 0 when there is none.
int numeroinicial(const QString& texto);

// The callers' rule: a second attempt when the first fails, then one message on how it went.
void enviaremailconreintento(const std::function<platform::correo::Resultado()>& enviar);

} // namespace core
