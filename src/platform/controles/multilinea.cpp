#include "platform/controles/multilinea.h"

#include <QPlainTextEdit>

namespace platform::controles {

void mostrarMultilinea(QPlainTextEdit& caja, const QString& texto) {
    caja.setPlainText(QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString textoMultilinea(const QPlainTextEdit& caja) {
    return caja.toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace platform::controles
