#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace core {

// Takes off the professional's stock the articles that one practice of code `codigo` consumes
// (`Lista Usos`); each article's stock is lowered by one statement that stops at 0, so two
// workstations using it both count. The warnings to show, in the order they arose.
std::vector<QString> descontarstock(const QString& codigo, std::int32_t medico);

} // namespace core
