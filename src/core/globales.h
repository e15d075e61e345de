#pragma once

#include "core/archivos_estacion.h"
#include "platform/db/conexion.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// The process-wide values of the programs, one instance each, named as the rest of the system
// names them. Everything runs on the user-interface thread, so plain variables suffice.
namespace core {

// The one database connection and its text and dialect pieces.
inline platform::db::Conexion conexion;
inline QString cadenaconexion;
// What `conexion` is opened from; `cadenaconexion` is only shown or compared, never parsed.
inline platform::db::ParametrosConexion parametrosconexion;

inline std::int16_t dialectosql = 0;     // 1 = server (SQL Server dialect), 0 = embedded file (Jet dialect)
inline QString concatenadorsql = QStringLiteral("&");
inline std::int16_t valorverdadero = -1;
inline QString proveedorsql = QStringLiteral("SQLOLEDB");
inline QString servidorsql;
inline QString usuariosql;
inline QString clavesql;
inline QString basesql;
inline QString carpetadatos;             // data folder: root of Datos.mdb and of the image folders
inline QString rutabasedatos;            // carpetadatos + "/Datos.mdb"
inline QString clavebasejet;             // from the installation's settings, never a literal here

// The in-memory copies of the workstation files, as last read or written.
inline RegistroSetup registrosetup;
inline RegistroRuta registroruta;

// Start-up and state flags.
inline QString versionesquema;
inline std::int16_t iniciocompleto = 0;
inline std::int16_t refrescaragenda = 0;
inline std::int16_t baseverificada = 0;
inline std::int16_t basenueva = 0;
inline std::int16_t loginarranque = 0;
inline QByteArray bytesvacios = QByteArray(1, '\0');

// Set by the main window's buttons for the windows they open.
inline std::int16_t hcbloqueada = 0;          // 1 when consultations may be changed and deleted
inline std::int16_t modoelecpaci = 0;         // purpose of the patient chooser; 1 = view a patient
inline std::int16_t elecpacilisto = 0;        // the chooser's filters search only while 1
inline std::int16_t listadolisto = 0;         // the same for the patient listing
inline std::int16_t columnaordenlistado = 0;  // sort column of the patient listing
inline std::int16_t agendalista = 0;          // the day view reloads only while 1
inline std::int16_t contablescargando = 0;    // the payments window lists nothing while 1
inline std::int16_t contableseditando = 0;    // 0 browsing, 1 adding a payment, 2 modifying one
inline std::int16_t cajalista = 0;            // the cash box's filter clicks do nothing while 0
inline std::int16_t cargandoestadisticas = 0; // 1 when the reduced reports window was opened directly
inline std::int16_t modousuario = 0;          // users window: 1 adding, 2 modifying

} // namespace core
