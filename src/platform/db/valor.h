#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace platform::db {

enum class TipoValor { Nulo, Entero, Doble, Texto, FechaHora, Bytes };

// A date and time as the wall clock shows it. Building a QDateTime in local time costs a
// time-zone lookup, so values keep this and build one only when asked.
struct FechaReloj {
    QDate dia;  // null for an invalid date-time
    int ms = 0; // since midnight
    bool operator==(const FechaReloj&) const = default;
    bool operator<(const FechaReloj& otra) const { return dia != otra.dia ? dia < otra.dia : ms < otra.ms; }
};

// "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss" read at fixed positions, as dates are stored as text;
// nothing for any other text.
std::optional<FechaReloj> fechaIso(std::string_view texto);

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
    Valor(QString&& v) : dato_(std::move(v)) {}
    Valor(const char* v) : dato_(QString::fromUtf8(v)) {}
    Valor(const QDateTime& v);
    Valor(const QDate& v) : dato_(FechaReloj{v, 0}) {}
    Valor(FechaReloj v) : dato_(v) {}
    Valor(const QByteArray& v) : dato_(v) {}
    Valor(QByteArray&& v) : dato_(std::move(v)) {}

    TipoValor tipo() const { return static_cast<TipoValor>(dato_.index()); }
    bool esNulo() const { return tipo() == TipoValor::Nulo; }
    bool esNumero() const; // integer, double, or text that reads as a number

    std::int64_t aEntero() const; // rounds a double half to even, as the original conversions
    double aDoble() const;
    QString aTexto() const;         // a date-time as "yyyy-MM-dd HH:mm:ss", a double without trailing zeros
    QDateTime aFecha() const;       // in local time: each one costs a time-zone lookup
    FechaReloj aFechaReloj() const; // the same date-time without building a QDateTime
    QByteArray aBytes() const;
    bool aBooleano() const; // non-zero is true

    bool operator==(const Valor& otro) const { return dato_ == otro.dato_; }

private:
    std::variant<std::monostate, std::int64_t, double, QString, FechaReloj, QByteArray> dato_;
};

} // namespace platform::db
