#pragma once

#include <cstdint>

namespace history {

// The record window's patient number, 0 when it is not loaded.
std::int32_t pacienteabierto();

} // namespace history
