#pragma once

#include "platform/controles/grilla.h"
#include "platform/db/registros.h"

#include <QColor>
#include <QString>

// How an appointment looks in every grid of the appointment book: the state colours in their order,
// the payment markers and the first-visit blue, and the cell texts that come with them. The day
// grid, its refresh and row actions, and the all-agendas grids paint their own cells with this, so
// that one appointment looks the same everywhere.
namespace agenda {

namespace colores {
inline const QColor kNumero{224, 224, 224};    // column 0 of slot and extra rows
inline const QColor kSeparador{112, 112, 112}; // the afternoon separator
inline const QColor kTurnoCompleto{255, 128, 128};
inline const QColor kAusencias{242, 251, 139};
inline const QColor kWeb{255, 224, 192};
inline const QColor kAltaWeb{255, 176, 192};
inline const QColor kConfirmado{255, 255, 192};
inline const QColor kLlegado{17, 255, 136};
inline const QColor kReingresar{129, 128, 255};
inline const QColor kAtendido{207, 251, 207};
inline const QColor kFalto{193, 193, 192};
inline const QColor kPrimeraVez{0, 0, 255};
inline const QColor kMarcaPago{255, 255, 0};
} // namespace colores

inline const QString kTurnoEnLinea = QStringLiteral("<Turno On Line>");
inline const QString kRayas21 = QString(21, u'-');

// What an appointment's look depends on, read from a row of the day query.
struct EstadoTurno {
    bool web = false;     // booked online
    bool altaWeb = false; // and the patient registered online
    bool confirmado = false;
    bool llegado = false;
    bool atendido = false;
    bool reingresar = false;
    bool falto = false;
    bool primeraVez = false;
    bool mercadoPago = false; // marker "(M. PAGO)": either payment mode is 5
    bool cobertura = false;   // marker "(COB. MED.)": the cash movement names an insurer
};
// `pagocaja`: the book is paid at the cash box, so the markers apply.
EstadoTurno estadoTurno(const platform::db::Registros& rs, bool pagocaja);

// The cells of one appointment in a grid: columns `desde` to `hasta` take the state colours, `hora`
// the online-registration colour and `importe` the markers' colour (-1 when the grid has none).
struct CeldasTurno {
    int desde = 1;
    int hasta = 6;
    int hora = 1;
    int importe = 4;
};

// Paints the state colours in their order (the later wins), the first-visit text colour and the
// markers' colour; cells that no state colours keep theirs.
void pintarTurno(platform::controles::Grilla& grilla, int fila, const EstadoTurno& estado,
                 const CeldasTurno& celdas = {});

// Cell texts of a booked row. The patient: name (or "PACIENTE ELIMINADO DEL SISTEMA"), phones unless
// hidden, and the coverage.
QString textoPaciente(const platform::db::Registros& rs, bool ocultarTelefonos);
// The amount: 21 hyphens when balances are hidden; else the cash amount (`pagocaja`) or the balance,
// "#,0.00", empty for no value; then with `pagocaja` the markers on lines of their own.
QString textoImporte(const platform::db::Registros& rs, const EstadoTurno& estado, bool pagocaja,
                     bool ocultarSaldos);
QString textoLlego(const platform::db::Registros& rs);    // "SI" (and the arrival time) or "NO"
QString textoAtendido(const platform::db::Registros& rs); // "SI" or "NO"
QString textoCobertura(const platform::db::Registros& rs);

} // namespace agenda
