#include "core/importes.h"

#include "platform/db/formato_vb.h"

#include <algorithm>
#include <cmath>

namespace core::importes {

namespace {

// The digits of a number whose only marks are a '.' before the decimals, exactly to cents.
std::optional<Centavos> centavosDeDigitos(QString texto) {
    const bool negativo = texto.startsWith(u'-');
    if (negativo || texto.startsWith(u'+')) texto.remove(0, 1);
    const qsizetype punto = texto.indexOf(u'.');
    const QString entero = punto < 0 ? texto : texto.left(punto);
    const QString decimales = punto < 0 ? QString() : texto.mid(punto + 1);
    const auto soloDigitos = [](const QString& parte) {
        return std::all_of(parte.begin(), parte.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if ((entero.isEmpty() && decimales.isEmpty()) || !soloDigitos(entero) || !soloDigitos(decimales) ||
        entero.size() > 16)
        return std::nullopt;
    Centavos centavos = entero.isEmpty() ? 0 : entero.toLongLong() * 100;
    const QString cents = (decimales + QStringLiteral("00")).left(2);
    centavos += cents.toLongLong();
    if (decimales.size() > 2 && decimales.at(2) >= u'5') ++centavos;
    return negativo ? -centavos : centavos;
}

} // namespace

std::optional<Centavos> leer(const QString& texto, const QLocale& locale) {
    const QString limpio = texto.trimmed();
    bool numero = false;
    const double valor = locale.toDouble(limpio, &numero);
    if (!numero) return std::nullopt;
    QString digitos = limpio;
    digitos.remove(locale.groupSeparator());
    digitos.replace(locale.decimalPoint(), QStringLiteral("."));
    digitos.replace(locale.negativeSign(), QStringLiteral("-"));
    digitos.replace(locale.positiveSign(), QStringLiteral("+"));
    // An exponent or an oversized number the locale read: its double is all there is.
    if (const auto exacto = centavosDeDigitos(digitos)) return exacto;
    return deValor(valor);
}

Centavos deValor(double valor) {
    return std::llround(valor * 100.0);
}

double aValor(Centavos centavos) {
    return static_cast<double>(centavos) / 100.0;
}

QString formatear(Centavos centavos, const QLocale& locale) {
    return platform::db::formatoVb(aValor(centavos), QStringLiteral("#,0.00"), locale);
}

QString textoCaja(Centavos centavos, const QLocale& locale) {
    return platform::db::formatoVb(aValor(centavos), QStringLiteral("0.##"), locale);
}

QString deServidor(const QString& texto, const QLocale& locale) {
    QString sinGrupos = texto.trimmed();
    sinGrupos.remove(u',');
    const auto centavos = centavosDeDigitos(sinGrupos);
    return centavos ? formatear(*centavos, locale) : texto;
}

} // namespace core::importes
