#pragma once

#include "platform/controles/lista.h"

#include <cstdint>

namespace patients {

// The insurer (kind 1) or city (kind 9) filter of the patient windows: "<Todas>" (-1), then the rows
// by priority and name; the first entry chosen. An error leaves the entries added so far.
void llenarFiltroPacientes(std::int16_t tipolista, platform::controles::Combo& coberturas,
                           platform::controles::Combo& ciudades);

} // namespace patients
