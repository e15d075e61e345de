#pragma once

#include <QString>
#include <cstdint>

namespace agenda {

// A clinical record saved for appointment `idturno` marks it attended when the patient has arrived,
// it is not attended yet, it is today's, the active user is a professional with
// `accesoatenderturno` and `Config.atenderconhc` is 1; the "Aviso" message then says so. True when
// it was marked.
bool atenderalguardar(std::int32_t idturno);
// The same marking without the message, for a caller that shows kAvisoAtendido once its own writes
// are committed.
bool marcaratendido(std::int32_t idturno);

inline const QString kAvisoAtendido = QStringLiteral(
    "Se marcó el turno de este paciente como 'Atendido', en unos segundos lo verá reflejado en la "
    "Agenda de Turnos.");

} // namespace agenda
