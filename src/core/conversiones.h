#pragma once

#include <QString>
#include <cstdint>

// Text conversions shared by the windows and the companion programs, which must give the same
// results. Each returns a new text; none changes its argument. Texts of any length are handled.
namespace core {

QString quitarsaltos(const QString& texto);       // every LF removed, then every CR
QString saltosahtml(const QString& texto);        // CR LF → "<BR>"
QString saltosaurl(const QString& texto);         // CR LF → "%0A"
QString espaciosaurl(const QString& texto);       // " " → "%20"
QString espaciosapuntos(const QString& texto);    // " " → "."
QString espaciosaguionbajo(const QString& texto); // " " → "_"
QString saltosartf(const QString& texto);         // CR LF → "\par "

// Link parameters in letters: one upper-case letter per decimal digit of the customer number (a
// minus sign gives none), and one lower-case letter per encoded character of a parameter (digits,
// "/", ":", space, "-", "k", "K"; any other character gives none). The tables are in the source.
QString codificarcliente(std::int32_t numero);
QString codificarparametro(const QString& texto);

// A typed value as one query value of a link: UTF-8, every character but A-Z a-z 0-9 - . _ ~
// percent-encoded, so "&", "#", "%", "+" and spaces arrive as typed.
QString valorurl(const QString& texto);
// A typed value for an HTML body: "&", "<", ">" and '"' escaped, so it prints as typed.
QString textohtml(const QString& texto);

} // namespace core
