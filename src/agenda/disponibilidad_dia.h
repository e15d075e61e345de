#pragma once

#include "agenda/horario_dia.h"
#include "platform/db/registros.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <vector>

class QWidget;

// How full one day of a professional's book is: the calendar colour and the hover text, worked out
// from the day's rows in memory. The day view's two-month calendar and the booking chooser's calendar
// share it.
namespace agenda {

namespace colores {
inline const QColor kDiaSinEvaluar{236, 236, 236};
inline const QColor kDiaNoLaborable{96, 128, 255};
inline const QColor kDiaLibre{90, 222, 112};
inline const QColor kDiaConTurnos{242, 251, 139};
inline const QColor kDiaCompleto{255, 112, 112};
} // namespace colores

inline const QString kSinTextoDia = QStringLiteral("NADA");

// One row of `Agenda Turnos` as the calendar needs it.
struct TurnoAgendado {
    std::int32_t id = 0;
    int minuto = 0; // of its day
    std::int32_t nrohc = 0;
};
using TurnosPorDia = std::map<QDate, std::vector<TurnoAgendado>>;
// The rows of a record list holding `id`, `Fecha` and `NroHC`, by day, each day in the list's order.
TurnosPorDia agruparPorDia(platform::db::Registros& rs);

// The template's over-booking settings, read only for a day without a free slot.
struct LimitesDia {
    std::int16_t diaRojo = 0;   // `VerDiaRojoParaSobreTurnosCompleto`
    std::int16_t porTurno = -1; // `vercantidadsobreturnoshora`
    std::int16_t porDia = -1;   // `vercantidadsobreturnos`
};

struct DisponibilidadDia {
    QColor color;
    QString texto;             // the hover text
    int manana = 0, tarde = 0; // bookings before and from the afternoon start
    int ocupados = 0;          // slots holding a booking
    int sobreturnos = 0;
    bool libre = false; // a slot is free
};

// A working day (`noLaborable` false) from its slots and its rows in booking order; `limites` is asked
// only when no slot is free. A limit of -1 is no limit.
DisponibilidadDia evaluarDia(const HorarioDia& horario, bool noLaborable,
                             std::span<const TurnoAgendado> filas,
                             const std::function<LimitesDia()>& limites);

// `Config.primerdiaagendaturnos` is a number equal to 1; unreadable settings begin on Sunday.
bool semanaEnLunes();
// A day button's background.
void pintarDia(QWidget& boton, const QColor& color);

// What a calendar reads once of one professional over the days it shows: the templates (newest
// first), the non-working days and the rows by day.
struct DatosPeriodo {
    platform::db::Registros plantillas;
    std::vector<std::array<int, 3>> noLaborables; // dia, mes, anio; 0 any
    TurnosPorDia turnos;
};
// `filas`: the professional's rows of the period, in booking order; a list that is not open gives
// no rows.
DatosPeriodo leerPeriodo(std::int32_t doctor, platform::db::Registros& filas);

// One day as the schedule questions of the day view would answer it, from the data read once. A
// template limit stored without a value fails with error 94.
DisponibilidadDia evaluarFecha(DatosPeriodo& datos, const QDate& fecha);

} // namespace agenda
