#include "core/conversiones.h"

#include <QUrl>
#include <array>

namespace core {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// No replacement holds its own sought text, so a left-to-right replace-all gives exactly one
// replacement per match.
QString reemplazar(const QString& texto, const QString& buscado, const QString& nuevo) {
    return QString(texto).replace(buscado, nuevo);
}

// The web page that reads the online-cancellation link decodes with these same two tables:
//   customer digits  0 1 2 3 4 5 6 7 8 9
//                    Q W E R T Y U I O P
//   parameter chars  0 1 2 3 4 5 6 7 8 9 / : space - k/K
//                    m x c q z b t h r f s p w g n
constexpr std::array<char, 10> kLetrasCliente{'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P'};
constexpr std::array<char, 10> kLetrasDigitos{'m', 'x', 'c', 'q', 'z', 'b', 't', 'h', 'r', 'f'};

QChar letraParametro(QChar c) {
    if (c >= u'0' && c <= u'9') return QLatin1Char(kLetrasDigitos[c.unicode() - u'0']);
    switch (c.unicode()) {
    case u'/':
        return u's';
    case u':':
        return u'p';
    case u' ':
        return u'w';
    case u'-':
        return u'g';
    case u'k':
    case u'K':
        return u'n';
    default:
        return {};
    }
}

} // namespace

QString quitarsaltos(const QString& texto) {
    return reemplazar(reemplazar(texto, QStringLiteral("\n"), {}), QStringLiteral("\r"), {});
}

QString saltosahtml(const QString& texto) {
    return reemplazar(texto, kCrLf, QStringLiteral("<BR>"));
}

QString saltosaurl(const QString& texto) {
    return reemplazar(texto, kCrLf, QStringLiteral("%0A"));
}

QString espaciosaurl(const QString& texto) {
    return reemplazar(texto, QStringLiteral(" "), QStringLiteral("%20"));
}

QString espaciosapuntos(const QString& texto) {
    return reemplazar(texto, QStringLiteral(" "), QStringLiteral("."));
}

QString espaciosaguionbajo(const QString& texto) {
    return reemplazar(texto, QStringLiteral(" "), QStringLiteral("_"));
}

QString saltosartf(const QString& texto) {
    return reemplazar(texto, kCrLf, QStringLiteral("\\par "));
}

QString codificarcliente(std::int32_t numero) {
    QString letras;
    for (const QChar c : QString::number(numero))
        if (c.isDigit()) letras += QLatin1Char(kLetrasCliente[c.unicode() - u'0']);
    return letras;
}

QString codificarparametro(const QString& texto) {
    QString letras;
    for (const QChar c : texto)
        if (const QChar letra = letraParametro(c); !letra.isNull()) letras += letra;
    return letras;
}

QString valorurl(const QString& texto) {
    return QString::fromLatin1(QUrl::toPercentEncoding(texto));
}

QString textohtml(const QString& texto) {
    return texto.toHtmlEscaped();
}

} // namespace core
