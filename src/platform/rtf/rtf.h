#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QTextDocument;

namespace platform::rtf {

// Reads RTF (as rich-text boxes store it) into a document. Text that is not RTF is read as plain text.
void leer(const QByteArray& rtf, QTextDocument& documento);

// Writes a document as RTF that ordinary editors read back.
QByteArray escribir(const QTextDocument& documento);

// Escapes plain text for insertion into RTF: `\`, `{`, `}` and non-ASCII characters.
QByteArray escaparTexto(const QString& texto);

// The plain text an RTF value shows.
QString textoPlano(const QByteArray& rtf);

} // namespace platform::rtf
