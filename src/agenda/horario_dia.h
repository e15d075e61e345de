#pragma once

#include "platform/db/registros.h"
#include "platform/db/valor.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

// The slots of one professional's day, as the newest valid schedule template gives them.
namespace agenda {

// A slot length that is empty, 0 or negative counts as this, so that no template stops the slot
// list from ending.
inline constexpr int kDuracionPorOmision = 20;

struct HorarioDia {
    std::optional<QTime> mananadesde, mananahasta, tardedesde, tardehasta; // none: no time stored
    int duracion = kDuracionPorOmision;                                    // minutes
    std::vector<int> minutos; // slot starts, minutes after midnight, morning first

    bool ventanasCompletas() const { return mananadesde && mananahasta && tardedesde && tardehasta; }
    int cantidad() const { return static_cast<int>(minutos.size()); }
};

// "hh:nn" of a minute of the day.
QString textoMinuto(int minuto);
// Minutes after midnight of a stored time, seconds dropped.
int minutoDe(const QTime& hora);
// A stored template time: a date-time value (only its time counts) or a text "hh:nn[:ss]"; none for
// no value or anything else.
std::optional<QTime> horaDe(const platform::db::Valor& valor);

// Starts from `desde` in steps of `duracion` while a slot starts before `hasta`; none unless both
// are times.
std::vector<int> turnosDeVentana(const std::optional<QTime>& desde, const std::optional<QTime>& hasta,
                                 int duracion);

// The day of `fecha` from the template row `plantilla` is on (the weekday's columns `durtur1` ..
// `durtur7` and the four times of its prefix, Sunday "Do" to Saturday "Sa"); without a row, no slots.
HorarioDia horarioDe(const platform::db::Registros* plantilla, const QDate& fecha);

// Settings of the current template row `plantilla` (none: `fin()`), with the readers' defaults when there
// is no row: a 16-bit number (a stored null is refused with error 94) and a flag equal to `valorverdadero`.
std::int16_t numeroPlantilla(const platform::db::Registros& plantilla, const char* columna,
                             std::int16_t porOmision);
std::int16_t banderaPlantilla(const platform::db::Registros& plantilla, const char* columna);

} // namespace agenda
