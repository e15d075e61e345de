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

// Replaces every occurrence of `marcador` in the text of `rtf`, compared without regard to case, with
// `valor` as typed. The value takes the formatting of the first character it replaces; everything else
// in the RTF stays as it was. Text that is not RTF comes back as RTF.
QByteArray reemplazarMarcador(const QByteArray& rtf, const QString& marcador, const QString& valor);

// The RTF behind a rich-text box: while the document is unedited the stored bytes come back unchanged,
// so that what this reader does not understand is not lost by loading and saving.
class RtfGuardado {
public:
    void cargar(const QByteArray& rtf, QTextDocument& documento);
    QByteArray rtf(const QTextDocument& documento) const;

private:
    QByteArray original_;   // empty when what was loaded was not RTF
    QByteArray comoSeLeyo_; // the document's fingerprint right after loading
};

} // namespace platform::rtf
