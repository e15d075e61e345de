#pragma once

#include <QString>

namespace core {

// Starts `programa` from the program folder, without arguments, and does not wait for it. A
// missing program or a failed start raises platform::Error (53 or 75).
void lanzarprograma(const QString& programa);

} // namespace core
