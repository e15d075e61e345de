#pragma once

#include <QString>

class QPlainTextEdit;

namespace platform::controles {

// Multi-line boxes keep their line breaks as the stored texts and printouts have them, carriage
// return and line feed; the box itself works with line feeds alone.
void mostrarMultilinea(QPlainTextEdit& caja, const QString& texto);
QString textoMultilinea(const QPlainTextEdit& caja);

} // namespace platform::controles
