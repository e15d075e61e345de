#include "platform/db/formato_vb.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::db {

namespace {

const QString kLetrasFecha = QStringLiteral("ymdhns");

qsizetype largoRacha(const QString& s, qsizetype i) {
    const QChar c = s[i].toLower();
    qsizetype j = i;
    while (j < s.size() && s[j].toLower() == c)
        ++j;
    return j - i;
}

QString conCeros(int valor, qsizetype largo) {
    return QString::number(valor).rightJustified(largo, u'0');
}

// One run of a pattern letter; `trasHora` tells minutes from months for m.
QString parteFecha(const QDateTime& f, QChar letra, qsizetype largo, bool trasHora) {
    const QDate d = f.date();
    const QTime t = f.time();
    switch (letra.unicode()) {
    case u'y':
        return largo >= 3 ? conCeros(d.year(), 4) : conCeros(d.year() % 100, 2);
    case u'm':
        return conCeros(trasHora ? t.minute() : d.month(), largo >= 2 ? 2 : 1);
    case u'd':
        return conCeros(d.day(), largo >= 2 ? 2 : 1);
    case u'h':
        return conCeros(t.hour(), largo >= 2 ? 2 : 1);
    case u'n':
        return conCeros(t.minute(), largo >= 2 ? 2 : 1);
    case u's':
        return conCeros(t.second(), largo >= 2 ? 2 : 1);
    default:
        return QString(largo, letra);
    }
}

struct PatronNumero {
    int enterosMinimos = 0;
    int decimalesFijos = 0;
    int decimalesOpcionales = 0;
    bool miles = false;
};

PatronNumero leerPatronNumero(const QString& patron) {
    PatronNumero p;
    const qsizetype punto = patron.indexOf(u'.');
    const QString entera = punto < 0 ? patron : patron.left(punto);
    p.enterosMinimos = static_cast<int>(entera.count(u'0'));
    p.miles = entera.contains(u',');
    if (punto >= 0) {
        const QString decimal = patron.mid(punto + 1);
        p.decimalesFijos = static_cast<int>(decimal.count(u'0'));
        p.decimalesOpcionales = static_cast<int>(decimal.count(u'#'));
    }
    return p;
}

// Rounds half away from zero on the decimal the value shows: 1.005 is 1.01, as in the original.
double redondear(double numero, int decimales) {
    const double escala = std::pow(10.0, decimales);
    const double escalado = QString::number(numero * escala, 'g', 15).toDouble();
    return std::round(escalado) / escala;
}

} // namespace

bool esPatronFecha(const QString& patron) {
    return std::any_of(patron.begin(), patron.end(),
                       [](QChar c) { return kLetrasFecha.contains(c.toLower()); });
}

QString formatoVb(const QDateTime& fecha, const QString& patron) {
    QString salida;
    bool trasHora = false;
    for (qsizetype i = 0; i < patron.size();) {
        const QChar letra = patron[i].toLower();
        if (kLetrasFecha.contains(letra)) {
            const qsizetype largo = largoRacha(patron, i);
            salida += parteFecha(fecha, letra, largo, trasHora && letra == u'm');
            trasHora = letra == u'h';
            i += largo;
        } else {
            salida += patron[i++];
        }
    }
    return salida;
}

QString formatoVb(double numero, const QString& patron, const QLocale& locale) {
    const PatronNumero p = leerPatronNumero(patron);
    const int decimales = p.decimalesFijos + p.decimalesOpcionales;
    const double valor = redondear(numero, decimales);
    QLocale l = locale;
    l.setNumberOptions(p.miles ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    QString texto = l.toString(std::fabs(valor), 'f', decimales);
    if (p.decimalesOpcionales > 0) {
        const qsizetype minimo = texto.size() - p.decimalesOpcionales;
        while (texto.size() > minimo && texto.endsWith(u'0'))
            texto.chop(1);
        if (texto.endsWith(l.decimalPoint())) texto.chop(l.decimalPoint().size());
    }
    // "#,#" shows no integer digit for a value under 1, "#,0" one; longer runs of zeros are not used.
    const QString cero = l.zeroDigit();
    if (p.enterosMinimos == 0 && std::fabs(valor) < 1 && texto.startsWith(cero)) texto.remove(0, cero.size());
    return valor < 0 ? l.negativeSign() + texto : texto;
}

std::optional<QDateTime> leerFecha(const QString& texto) {
    static const QRegularExpression iso(
        QStringLiteral(R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    static const QRegularExpression jet(QStringLiteral(
        R"(^\s*(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?)?\s*$)"));
    int anio, mes, dia;
    QRegularExpressionMatch m = iso.match(texto);
    if (m.hasMatch()) {
        anio = m.captured(1).toInt(), mes = m.captured(2).toInt(), dia = m.captured(3).toInt();
    } else {
        m = jet.match(texto);
        if (!m.hasMatch()) return std::nullopt;
        mes = m.captured(1).toInt(), dia = m.captured(2).toInt(), anio = m.captured(3).toInt();
        if (mes > 12 && dia <= 12) std::swap(mes, dia); // Jet reads #31/12/8888# as day first
    }
    int hora = m.captured(4).toInt();
    if (const QString ampm = m.captured(7).toUpper(); !ampm.isEmpty()) {
        if (hora < 1 || hora > 12) return std::nullopt;
        hora = hora % 12 + (ampm == u"PM" ? 12 : 0);
    }
    const QDate d(anio, mes, dia);
    const QTime t(hora, m.captured(5).toInt(), m.captured(6).toInt());
    if (!d.isValid() || !t.isValid()) return std::nullopt;
    return QDateTime(d, t, Qt::UTC);
}

QString textoFecha(const QDateTime& fecha) {
    return fecha.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime fechaDeSerie(double serie) {
    const QDateTime origen(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    const double dias = std::floor(serie);
    const qint64 segundos = std::llround((serie - dias) * 86400.0);
    return origen.addDays(static_cast<qint64>(dias)).addSecs(segundos);
}

} // namespace platform::db
