#include "platform/db/valor.h"

#include "platform/db/errores.h"
#include "platform/error.h"

#include <cmath>
#include <optional>

namespace platform::db {

namespace {

// Day 0 of the serial date numbers that dates convert to and from.
const QDate kDiaCero(1899, 12, 30);

[[noreturn]] void noConvierte(const char* destino) {
    throw Error(kErrorTipoNoCoincide,
                QStringLiteral("No coinciden los tipos: el valor no se puede convertir a %1.")
                    .arg(QLatin1String(destino)));
}

std::optional<double> numeroDeTexto(const QString& texto) {
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    if (ok) return v;
    return std::nullopt;
}

double serialDeFecha(const QDateTime& f) {
    const double dias = static_cast<double>(kDiaCero.daysTo(f.date()));
    return dias + f.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime fechaDeSerial(double serial) {
    const double dias = std::floor(serial);
    const auto ms = static_cast<int>(std::llround((serial - dias) * 86400000.0));
    return QDateTime(kDiaCero.addDays(static_cast<qint64>(dias)), QTime(0, 0).addMSecs(ms));
}

// Fifteen significant digits, as the original conversions gave, and no exponent for large numbers.
QString textoDeDoble(double v) {
    const QString texto = QString::number(v, 'g', 15);
    return texto.contains(u'e') && std::fabs(v) >= 1 ? QString::number(v, 'f', 0) : texto;
}

} // namespace

bool Valor::esNumero() const {
    switch (tipo()) {
    case TipoValor::Entero:
    case TipoValor::Doble:
        return true;
    case TipoValor::Texto:
        return numeroDeTexto(std::get<QString>(dato_)).has_value();
    default:
        return false;
    }
}

std::int64_t Valor::aEntero() const {
    if (tipo() == TipoValor::Entero) return std::get<std::int64_t>(dato_);
    // nearbyint under the default rounding mode rounds half to even.
    return static_cast<std::int64_t>(std::nearbyint(aDoble()));
}

double Valor::aDoble() const {
    switch (tipo()) {
    case TipoValor::Nulo:
        return 0;
    case TipoValor::Entero:
        return static_cast<double>(std::get<std::int64_t>(dato_));
    case TipoValor::Doble:
        return std::get<double>(dato_);
    case TipoValor::Texto: {
        const QString& texto = std::get<QString>(dato_);
        if (texto.trimmed().isEmpty()) noConvierte("número");
        if (const auto v = numeroDeTexto(texto)) return *v;
        if (texto.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return -1;
        if (texto.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return 0;
        noConvierte("número");
    }
    case TipoValor::FechaHora:
        return serialDeFecha(std::get<QDateTime>(dato_));
    case TipoValor::Bytes:
        break;
    }
    noConvierte("número");
}

QString Valor::aTexto() const {
    switch (tipo()) {
    case TipoValor::Nulo:
        return {};
    case TipoValor::Entero:
        return QString::number(std::get<std::int64_t>(dato_));
    case TipoValor::Doble:
        return textoDeDoble(std::get<double>(dato_));
    case TipoValor::Texto:
        return std::get<QString>(dato_);
    case TipoValor::FechaHora:
        return std::get<QDateTime>(dato_).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case TipoValor::Bytes:
        return QString::fromUtf8(std::get<QByteArray>(dato_));
    }
    return {};
}

QDateTime Valor::aFecha() const {
    switch (tipo()) {
    case TipoValor::Nulo:
        return {};
    case TipoValor::FechaHora:
        return std::get<QDateTime>(dato_);
    case TipoValor::Entero:
    case TipoValor::Doble:
        return fechaDeSerial(aDoble());
    case TipoValor::Texto: {
        const QString texto = std::get<QString>(dato_).trimmed();
        for (const char* formato : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz",
                                    "yyyy-MM-dd", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy"}) {
            const QDateTime f = QDateTime::fromString(texto, QLatin1String(formato));
            if (f.isValid()) return f;
        }
        break;
    }
    case TipoValor::Bytes:
        break;
    }
    noConvierte("fecha");
}

QByteArray Valor::aBytes() const {
    switch (tipo()) {
    case TipoValor::Nulo:
        return {};
    case TipoValor::Bytes:
        return std::get<QByteArray>(dato_);
    case TipoValor::Texto:
        return std::get<QString>(dato_).toUtf8();
    default:
        noConvierte("bytes");
    }
}

bool Valor::aBooleano() const {
    return aDoble() != 0;
}

} // namespace platform::db
