#pragma once

#include "platform/db/registros.h"

#include <QString>
#include <cstdint>

namespace history {

// The record window's patient number, 0 when it is not loaded.
std::int32_t pacienteabierto();

// The open patient's rows of a table that keeps one row per patient under `NroPaci`; of several,
// the last one counts.
platform::db::Registros filasdelpaciente(const QString& tabla);
// The row a save writes: the last of them, or a new one for the open patient when there is none.
void filaparagrabar(platform::db::Registros& rs);

} // namespace history
