#pragma once

#include <QString>

namespace core {

// Appends a line to the access log `Historial`: now (to the minute), this computer, the active
// user, the area and the action, each text trimmed and cut to its column. Logging never stops the
// work: every failure is ignored.
void registrarhistorial(const QString& ventana, const QString& accion) noexcept;

// The computer's name, or "Desconocido".
QString nombreequipo();

} // namespace core
