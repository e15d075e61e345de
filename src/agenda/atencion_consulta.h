#pragma once

#include <QString>
#include <cstdint>

namespace agenda::turnos {

// The appointment a clinical record was written for, marked attended when `Config.atenderconhc` is
// 1, it arrived and is not attended yet, it is dated today, and the active user is a professional
// whose `accesoatenderturno` is not 0. True when it was marked; the caller shows kAvisoAtendido
// once its writes are committed.
bool atenderdesdeconsulta(std::int32_t idturno);

inline const QString kAvisoAtendido = QStringLiteral(
    "Se marcó el turno de este paciente como 'Atendido', en unos segundos lo verá reflejado en la "
    "Agenda de Turnos.");

} // namespace agenda::turnos
