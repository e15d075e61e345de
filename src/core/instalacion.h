#pragma once

#include <QString>
#include <cstdint>

// The installation's settings file `orbelia.ini` in the program folder, shared by the four
// programs. Read at every call; a missing file or key gives the default.
namespace core {

QString rutainstalacion(); // rutaprograma() + "/orbelia.ini"

// The password of the embedded database file (empty when the installation sets none).
QString leerclavebasejet();
// The service-manager unit of the local database server ("postgresql" when not set).
QString leerserviciosql();

// Hosts of the WhatsApp web client and of the online-booking web server, for the links the
// reminders carry ("web.whatsapp.com" and "localhost" when not set).
QString leerhostwhatsappweb();
QString leerhostturnosweb();
// The installation's customer number; 0 when the installation has none.
std::int32_t leernumerocliente();

} // namespace core
