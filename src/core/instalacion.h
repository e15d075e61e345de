#pragma once

#include <QString>

// The installation's settings file `orbelia.ini` in the program folder, shared by the four
// programs. Read at every call; a missing file or key gives the default.
namespace core {

QString rutainstalacion(); // rutaprograma() + "/orbelia.ini"

// The password of the embedded database file (empty when the installation sets none).
QString leerclavebasejet();
// The service-manager unit of the local database server ("postgresql" when not set).
QString leerserviciosql();

} // namespace core
