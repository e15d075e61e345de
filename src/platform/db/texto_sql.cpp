#include "platform/db/texto_sql.h"

namespace platform::db {

QString comillas(const QString& texto) {
    QString s = texto;
    return u'\'' + s.replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString patronLike(const QString& texto) {
    QString s;
    s.reserve(texto.size());
    for (const QChar c : texto) {
        if (c == u'%' || c == u'_' || c == u'[')
            s += u'[' + QString(c) + u']';
        else
            s += c;
    }
    return s;
}

QString fechaJet(const QDateTime& fecha) {
    return fecha.toString(QStringLiteral("#MM/dd/yyyy HH:mm:ss#"));
}

QString fechaSqlServer(const QDateTime& fecha) {
    return fecha.toString(QStringLiteral("''yyyyMMdd HH:mm:ss''"));
}

} // namespace platform::db
