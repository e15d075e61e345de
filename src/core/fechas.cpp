#include "core/fechas.h"

#include "platform/dialogos.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace core {
namespace {

QString pieza(int numero, const QString& unidad) {
    return QString::number(numero) + unidad;
}

// Days of the month before `fecha`'s month: December for January.
int diasDelMesAnterior(const QDate& fecha) {
    return QDate(fecha.year(), fecha.month(), 1).addMonths(-1).daysInMonth();
}

void mostrarError(const QString& texto, const QString& titulo) {
    platform::dialogos::mensaje(texto, platform::dialogos::Botones::Aceptar,
                                platform::dialogos::Icono::Critico, titulo);
}

// A two-digit year as the regional settings read it: 00 to 29 this century, 30 to 99 the last.
int anioCompleto(const QString& texto) {
    const int anio = texto.toInt();
    if (texto.size() > 2) return anio;
    return anio < 30 ? 2000 + anio : 1900 + anio;
}

bool diaAntesQueMes() {
    const QString formato = QLocale().dateFormat(QLocale::ShortFormat);
    return formato.indexOf(u'd') < formato.indexOf(u'M');
}

// Numeric dates in the locale's order, falling back to the other order when that one gives no
// date (as the regional conversion does), year first when it has four digits; else the locale's
// own short and long forms.
QDate convertirfecha(const QString& texto) {
    static const QRegularExpression numerica(
        QStringLiteral(R"(^\s*(\d{1,4})([/.-])(\d{1,2})\2(\d{1,4})\s*$)"));
    if (const QRegularExpressionMatch m = numerica.match(texto); m.hasMatch()) {
        if (m.captured(1).size() > 2)
            return QDate(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
        const int a = m.captured(1).toInt();
        const int b = m.captured(3).toInt();
        const int anio = anioCompleto(m.captured(4));
        const QDate regional = diaAntesQueMes() ? QDate(anio, b, a) : QDate(anio, a, b);
        return regional.isValid() ? regional : (diaAntesQueMes() ? QDate(anio, a, b) : QDate(anio, b, a));
    }
    for (const QLocale::FormatType forma : {QLocale::ShortFormat, QLocale::LongFormat})
        if (const QDate fecha = QLocale().toDate(texto.trimmed(), forma); fecha.isValid()) return fecha;
    return {};
}

bool enBlanco(const QString& texto) {
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c == u' '; });
}

// The number at the start of a text: leading blanks skipped, reading stops at the first character
// that cannot continue it; no number reads as 0.
double numeroInicial(const QString& texto) {
    static const QRegularExpression numero(QStringLiteral(R"(^\s*([+-]?(\d+\.?\d*|\.\d+))?)"));
    return numero.match(texto).captured(1).toDouble();
}

} // namespace

QString calcularedad(const QDate& fechainicial, const QDate& fechafinal) {
    const QDate& i = fechainicial;
    const QDate& f = fechafinal;
    int anios = f.year() - i.year();
    if (i.month() > f.month()) --anios;
    int meses = f.month() >= i.month() ? f.month() - i.month() : 12 - i.month() + f.month();
    int dias = f.day() - i.day();
    if (dias < 0) {
        --meses;
        if (i.month() == f.month()) {
            --anios;
            meses = 11;
        }
        // A first day past the end of the borrowed month counts from that month's last day, so
        // that 31/01 to 01/03 is one month and one day.
        dias = f.day() + std::max(0, diasDelMesAnterior(f) - i.day());
    }
    QString texto;
    if (anios != 0) texto += pieza(anios, QStringLiteral("a "));
    if (meses != 0) texto += pieza(meses, QStringLiteral("m "));
    if (dias != 0 && (anios == 0 || meses == 0)) texto += pieza(dias, QStringLiteral("d"));
    return texto;
}

QString calculartiempo(const QDate& fechainicial, const QDate& fechafinal) {
    const qint64 dias = fechainicial.daysTo(fechafinal);
    if (dias < 0) return {};
    if (dias < 30) return pieza(static_cast<int>(dias), QStringLiteral("d"));
    if (dias < 365) {
        const int semanas = static_cast<int>(dias / 7);
        return pieza(semanas, QStringLiteral("sem ")) +
               pieza(static_cast<int>(dias) - 7 * semanas, QStringLiteral("d"));
    }
    int anios = fechafinal.year() - fechainicial.year();
    int meses = fechafinal.month() - fechainicial.month();
    if (meses < 0) {
        --anios;
        meses += 12;
    }
    return pieza(anios, QStringLiteral("a ")) + pieza(meses, QStringLiteral("m"));
}

QDate textoafecha(const QString& texto) {
    return convertirfecha(texto);
}

std::int16_t validarfecha(const QString& fechaavalidar, const QString& mensajefecha) {
    if (convertirfecha(fechaavalidar).isValid()) return 0;
    mostrarError(mensajefecha + QStringLiteral("El Formato de Fecha debe ser dd/mm/aaaa"),
                 QStringLiteral("ERROR en la fecha..."));
    return 1;
}

std::int16_t validarhora(const QString& horaavalidar) {
    const QString titulo = QStringLiteral("ERROR en la Hora...");
    const QString hora = horaavalidar.left(5);
    const qsizetype dosPuntos = hora.indexOf(u':');
    const QString parteHora = hora.left(dosPuntos);
    const QString parteMinutos = hora.mid(dosPuntos + 1);
    if (hora.count(u':') != 1 || (dosPuntos != 1 && dosPuntos != 2) || enBlanco(parteHora) ||
        enBlanco(parteMinutos)) {
        mostrarError(QStringLiteral("El Formato de Hora debe ser hh:mm"), titulo);
        return 1;
    }
    std::int16_t errorhora = 0;
    if (numeroInicial(parteHora) > 23) {
        mostrarError(QStringLiteral("La HORA debe estar entre 0 y 23."), titulo);
        errorhora = 1;
    }
    if (numeroInicial(parteMinutos) > 59) {
        mostrarError(QStringLiteral("Los MINUTOS deben estar entre 1 y 59."), titulo);
        errorhora = 1;
    }
    return errorhora;
}

QString fecharegional(const QDate& fecha) {
    QString formato = QLocale().dateFormat(QLocale::ShortFormat);
    static const QRegularExpression anio(QStringLiteral("y+"));
    formato.replace(anio, QStringLiteral("yyyy"));
    // Day and month in two digits, as dates are typed and stored ("07/03/2026").
    static const QRegularExpression unaCifra(QStringLiteral("(?<![dM])([dM])(?![dM])"));
    formato.replace(unaCifra, QStringLiteral("\\1\\1"));
    return QLocale().toString(fecha, formato);
}

} // namespace core
