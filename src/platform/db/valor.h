#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <variant>

namespace platform::db {

enum class TipoValor { Nulo, Entero, Doble, Texto, FechaHora, Bytes };

// One value read from or written to the database: null, integer, double, text, date-time or bytes.
// Conversions follow what the original record lists did: a null converts to 0 or empty text,
// a number held as text converts when it parses, anything else raises a type-mismatch error (13).
class Valor {
public:
    Valor() = default;
    Valor(std::nullptr_t) {}
    Valor(int v) : dato_(static_cast<std::int64_t>(v)) {}
    Valor(long v) : dato_(static_cast<std::int64_t>(v)) {}
    Valor(long long v) : dato_(static_cast<std::int64_t>(v)) {}
    Valor(bool v) : dato_(static_cast<std::int64_t>(v ? -1 : 0)) {}
    Valor(double v) : dato_(v) {}
    Valor(const QString& v) : dato_(v) {}
    Valor(const char* v) : dato_(QString::fromUtf8(v)) {}
    Valor(const QDateTime& v) : dato_(v) {}
    Valor(const QDate& v) : dato_(QDateTime(v, QTime(0, 0))) {}
    Valor(const QByteArray& v) : dato_(v) {}

    TipoValor tipo() const { return static_cast<TipoValor>(dato_.index()); }
    bool esNulo() const { return tipo() == TipoValor::Nulo; }
    bool esNumero() const; // integer, double, or text that reads as a number

    std::int64_t aEntero() const; // rounds a double half to even, as the original conversions
    double aDoble() const;
    QString aTexto() const;       // a date-time as "yyyy-MM-dd HH:mm:ss", a double without trailing zeros
    QDateTime aFecha() const;
    QByteArray aBytes() const;
    bool aBooleano() const;       // non-zero is true

    bool operator==(const Valor& otro) const { return dato_ == otro.dato_; }

private:
    std::variant<std::monostate, std::int64_t, double, QString, QDateTime, QByteArray> dato_;
};

} // namespace platform::db
