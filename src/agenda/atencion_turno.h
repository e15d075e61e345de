#pragma once

#include <cstdint>

namespace agenda {

// A clinical record saved for appointment `idturno` marks it attended when the patient has arrived,
// it is not attended yet, it is today's, the active user is a professional with
// `accesoatenderturno` and `Config.atenderconhc` is 1; the "Aviso" message then says so. True when
// it was marked.
bool atenderalguardar(std::int32_t idturno);

} // namespace agenda
