#include "obstetrics/teclas.h"

#include "catalogs/saveitempaci.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace obstetrics {

bool rechazaTeclaFecha(const QKeyEvent& tecla) {
    if (tecla.key() == Qt::Key_Backspace) return false;
    const QString texto = tecla.text();
    if (texto.isEmpty()) return tecla.matches(QKeySequence::Paste);
    const QChar c = texto.front();
    return !(c == u'/' || (c >= u'0' && c <= u'9'));
}

bool rechazaTeclaDigito(const QKeyEvent& tecla) {
    if (tecla.key() == Qt::Key_Backspace) return false;
    const QString texto = tecla.text();
    if (texto.isEmpty()) return tecla.matches(QKeySequence::Paste);
    return catalogs::saveitempaci::filtrodigitos(texto.front()).isNull();
}

bool filtrarTeclaDecimal(QLineEdit& caja, const QKeyEvent& tecla) {
    if (tecla.key() == Qt::Key_Backspace) return false;
    if (tecla.matches(QKeySequence::Paste)) return true;
    if (tecla.text().isEmpty()) return false;
    const QChar escrita = tecla.text().front();
    const QChar admitida = catalogs::saveitempaci::filtrodecimal(escrita, caja.text());
    if (admitida.isNull()) return true;
    if (admitida == escrita) return false;
    caja.insert(QString(admitida));
    return true;
}

} // namespace obstetrics
