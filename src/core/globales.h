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

inline std::int16_t dialectosql = 0; // 1 = server (SQL Server dialect), 0 = embedded file (Jet dialect)
inline QString concatenadorsql = QStringLiteral("&");
inline std::int16_t valorverdadero = -1;
inline QString proveedorsql = QStringLiteral("SQLOLEDB");
inline QString servidorsql;
inline QString usuariosql;
inline QString clavesql;
inline QString basesql;
inline QString carpetadatos;  // data folder: root of Datos.mdb and of the image folders
inline QString rutabasedatos; // carpetadatos + "/Datos.mdb"
inline QString clavebasejet;  // from the installation's settings, never a literal here

// The in-memory copies of the workstation files, as last read or written.
inline RegistroSetup registrosetup;
inline RegistroRuta registroruta;

// Start-up and state flags.
inline QString versionesquema;
inline std::int16_t iniciocompleto = 0;
inline std::int16_t refrescaragenda = 0;
// 1 once the day view's template window saved or deleted a template or non-working day.
inline std::int16_t plantillamodificada = 0;
inline std::int16_t agendastodaslista = 0; // the all-agendas window lists only while 1
inline std::int16_t baseverificada = 0;
inline std::int16_t basenueva = 0;
inline std::int16_t loginarranque = 0;
inline QByteArray bytesvacios = QByteArray(1, '\0');

// Read at start-up by the main window, for the consultation windows.
inline std::int16_t hcbloqueada = 0; // 1 when consultations may be changed and deleted

// Set by the patient window's launchers around the fill of the window they open, so that the
// opened window's own events do not reload it meanwhile (0 while filling, 1 after).
inline std::int16_t ordenescargadas = 1;
inline std::int16_t listaconsultaslista = 1;
inline std::int16_t listaexameneslista = 1;
// Who opened the Pap history: 1 the gynaecological consultation, 2 the patient window.
inline std::int16_t origenhistorialpap = 0;

// Every value above back at its start, the connection closed: a new start in the same process (the
// tests run many).
void reiniciarglobales();

// The coded lists.
inline QString claveitemeditado;           // tree key ("*" and the id) of the item last edited
inline std::int16_t motivoscambiados = 0;  // 1 when "Seleccionar" changed reasons for `resulbusque`
inline std::int16_t motivoscambiados2 = 0; // the same for `resulbusque2`

// What the windows that open the coded lists leave for the hand-back.
inline std::int16_t ranuraitemcertificado = 0; // the document composer's tag box that receives the pick
inline std::int16_t familiarseleccionado = 0;  // the relative (1 to 9) `antefami` shows; 0 the patient
inline std::int32_t consultaactual = 0;        // the consultation open in `consultapaci`
inline std::int16_t consultamodificada = 0;    // 1 when the open consultation was changed
// -1 while `consultapaci` edits a new or follow-up consultation (discarded whole when closed unsaved),
// 0 while it shows a saved one.
inline std::int16_t consultaeditable = 0;
inline QString filtroconsultas; // the reports' condition on consultations and patients, in the dialect

// The patient record window's state, shared with the windows that open a patient.
inline std::int16_t pacientenuevo = 0;    // -1 while the record window holds a patient not yet stored
inline std::int16_t pacienteguardado = 0; // 1 once the record window stored a new patient since it loaded
inline std::int32_t pacienteacargar = 0;  // the `NroHC` the record window's loader loads
inline std::int16_t puntospermitidos = 0; // 1 when "." may be typed in document numbers

} // namespace core
