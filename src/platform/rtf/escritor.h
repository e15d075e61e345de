#pragma once

#include <QByteArray>

class QFont;
class QTextDocument;

namespace platform::rtf::detalle {

// Text without a font of its own is written in `predeterminada`.
QByteArray escribirDocumento(const QTextDocument& documento, const QFont& predeterminada);

} // namespace platform::rtf::detalle
