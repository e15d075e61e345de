#include "platform/rtf/rtf.h"

#include <QTextDocument>

namespace platform::rtf {

void leer(const QByteArray& rtf, QTextDocument& documento) { documento.setPlainText(QString::fromLatin1(rtf)); }
QByteArray escribir(const QTextDocument& documento) { return documento.toPlainText().toLatin1(); }
QByteArray escaparTexto(const QString& texto) { return texto.toLatin1(); }
QString textoPlano(const QByteArray& rtf) { return QString::fromLatin1(rtf); }

} // namespace platform::rtf
