#pragma once

#include "platform/controles/lista.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>

// The checks that a move and a quick booking make of one chosen time, with their messages: the same
// questions of the day view, asked and answered the same way in both dialogs.
namespace agenda {

class agendas;

// The professional works that day and, when the template allows over-bookings only at its times,
// `horaMinuto` ("hh:nn") is one of them. Refused: the message has been shown.
bool diaYHoraDePlantilla(agendas& dia, const QDate& fecha, std::int32_t doctor, const QString& horaMinuto);

enum class Limite { Libre, Pasado, Rechazado };

// The over-booking limit at `momento`, leaving `idturno` out of the count: free, passed by a user with
// the right who said Yes, or refused (its messages shown; `sinDerecho` to a user without the right).
Limite limitesobreturnos(agendas& dia, const QDateTime& momento, std::int32_t doctor, std::int32_t idturno,
                         bool conDerecho, const QString& sinDerecho);
// The question and the refusals of a limit reached, for a test already made.
Limite pasarlimite(const QDateTime& momento, bool conDerecho, const QString& sinDerecho);

// Selects the first entry of a day, year, hour or minute list whose number is `valor`; none leaves
// the selection as it was.
void elegirnumero(platform::controles::Combo& lista, int valor);

} // namespace agenda
