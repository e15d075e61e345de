#pragma once

#include "schema/jet/motor_jet.h"

namespace schema {

// The stages of each step, in the order they run.
const std::vector<Etapa>& etapasPaso1();
const std::vector<Etapa>& etapasPaso2();
const std::vector<Etapa>& etapasPaso3();
const std::vector<Etapa>& etapasPaso4();
const std::vector<Etapa>& etapasPaso5();

} // namespace schema
