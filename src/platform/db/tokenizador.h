#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace platform::db {

enum class TipoToken {
    Espacio,    // blanks, line breaks and comments
    Palabra,    // a name or keyword: letters, digits, _ and $, not starting with a digit
    Corchetes,  // [a name with spaces]; `texto` keeps the brackets
    Texto,      // 'text', with '' inside; `texto` keeps the quotes
    TextoDoble, // "text", with "" inside; `texto` keeps the quotes
    Fecha,      // #12/31/2023 23:59:59#; `texto` keeps the # marks
    Numero,     // 12, 1.5, .5, 1e3
    Parametro,  // ?
    Operador,   // + - * / & = <> < > <= >= != % ^ || and the like
    Puntuacion, // ( ) , ; .
};

struct Token {
    TipoToken tipo;
    QString texto;

    bool es(TipoToken t) const { return tipo == t; }
    // A word or bracketed name equal to `palabra` without letter case.
    bool esPalabra(const char* palabra) const;
    bool esSimbolo(const char* simbolo) const;
    // = <> < > <= >= !=
    bool esComparacion() const;
    // The name without brackets, for Palabra and Corchetes.
    QString nombre() const;
};

// Splits statement text into tokens; joining every token's text gives the input back unchanged.
// An unterminated quote, bracket or date runs to the end of the text as one token.
std::vector<Token> tokenizar(const QString& sql);
QString unir(const std::vector<Token>& tokens);

// Index of the next token after `i` that is not a blank, or tokens.size().
std::size_t siguienteSignificativo(const std::vector<Token>& tokens, std::size_t i);
// Index of the last token before `i` that is not a blank; `i` itself when there is none.
std::size_t anteriorSignificativo(const std::vector<Token>& tokens, std::size_t i);
// Index of the parenthesis that closes the one at `abre`, or tokens.size().
std::size_t cierreParentesis(const std::vector<Token>& tokens, std::size_t abre);
// The select list of the SELECT at `select`: where it begins (after DISTINCT, TOP n and the like)
// and where it ends (the FROM, or whatever closes the query, at its own depth).
std::pair<std::size_t, std::size_t> listaDeSeleccion(const std::vector<Token>& tokens, std::size_t select);
// The items of a list, split at the commas of its own level: each one's first and past-the-last index.
std::vector<std::pair<std::size_t, std::size_t>> itemsDeLista(const std::vector<Token>& tokens,
                                                              std::size_t desde, std::size_t hasta);

} // namespace platform::db
