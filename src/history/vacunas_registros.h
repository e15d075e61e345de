#pragma once

#include "platform/db/valor.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

// What the vaccination card and its printout read: the vaccines of a type in list order, each dose
// (or special vaccine) with the patient's record of it.
namespace history {

struct RenglonVacuna {
    std::int32_t idvacuna = 0;
    QString vacuna;            // without leading and trailing blanks
    int dosis = 0;             // 0: a special vaccine
    platform::db::Valor meses; // the dose's suggested age
    // The patient's record: of several, the one of the highest id.
    bool registrado = false;
    std::int32_t id = 0;
    QDate fecha;
    QString observaciones; // as stored; empty for a null
};

// Calls `cada` for each dose of an official or other vaccine, or once per special vaccine, in the
// order of the vaccines' catalogue; a vaccine whose number of doses is missing raises error 94.
void recorrervacunas(int tipo, std::int32_t paciente, const std::function<void(const RenglonVacuna&)>& cada);

// "1a 6m" from 18 months, both numbers always written; a null raises error 94.
QString edadsugerida(const platform::db::Valor& meses);

} // namespace history
