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

double serialDeFecha(const FechaReloj& f) {
    return static_cast<double>(kDiaCero.daysTo(f.dia)) + f.ms / 86400000.0;
}

FechaReloj relojDe(const QDateTime& f) {
    return f.isValid() ? FechaReloj{f.date(), f.time().msecsSinceStartOfDay()} : FechaReloj{};
}

// Digits at fixed positions; -1 when any is not a digit.
int digitos(std::string_view texto, std::size_t desde, std::size_t cuantos) {
    int v = 0;
    for (std::size_t i = desde; i < desde + cuantos; ++i) {
        const char c = texto[i];
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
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

std::optional<FechaReloj> fechaIso(std::string_view t) {
    if ((t.size() != 10 && t.size() != 19) || t[4] != '-' || t[7] != '-') return std::nullopt;
    const QDate dia(digitos(t, 0, 4), digitos(t, 5, 2), digitos(t, 8, 2));
    if (!dia.isValid()) return std::nullopt;
    if (t.size() == 10) return FechaReloj{dia, 0};
    const QTime hora(digitos(t, 11, 2), digitos(t, 14, 2), digitos(t, 17, 2));
    if (!hora.isValid()) return std::nullopt;
    return FechaReloj{dia, hora.msecsSinceStartOfDay()};
}

Valor::Valor(const QDateTime& v) : dato_(relojDe(v)) {}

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
        return serialDeFecha(std::get<FechaReloj>(dato_));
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
    case TipoValor::FechaHora: {
        // UTC formats the same wall clock without a time-zone lookup.
        const FechaReloj& f = std::get<FechaReloj>(dato_);
        return QDateTime(f.dia, QTime::fromMSecsSinceStartOfDay(f.ms), Qt::UTC)
            .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case TipoValor::Bytes:
        return QString::fromUtf8(std::get<QByteArray>(dato_));
    }
    return {};
}

QDateTime Valor::aFecha() const {
    switch (tipo()) {
    case TipoValor::Nulo:
        return {};
    case TipoValor::FechaHora: {
        const FechaReloj& f = std::get<FechaReloj>(dato_);
        if (!f.dia.isValid()) return {};
        return QDateTime(f.dia, QTime::fromMSecsSinceStartOfDay(f.ms));
    }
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

FechaReloj Valor::aFechaReloj() const {
    if (tipo() == TipoValor::FechaHora) return std::get<FechaReloj>(dato_);
    return relojDe(aFecha());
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
