#pragma once

#include <QByteArrayView>

namespace platform::rtf::detalle {

struct Token {
    enum class Tipo { Abre, Cierra, Palabra, Simbolo, Hex, Texto, Binario, Fin };
    Tipo tipo = Tipo::Fin;
    QByteArrayView texto; // control word name, symbol, text bytes or \bin data
    int parametro = 0;    // also the byte of a Hex token
    bool conParametro = false;
    bool delimitada = false; // a control word that consumed a space after it
    qsizetype inicio = 0;
    qsizetype fin = 0;
};

// Splits RTF into tokens. Line breaks in the source carry no meaning and give no token.
class Tokenizador {
public:
    explicit Tokenizador(QByteArrayView rtf) : rtf_(rtf) {}
    Token siguiente();

private:
    Token barra(qsizetype inicio);
    Token palabra(qsizetype inicio);
    Token texto(qsizetype inicio);
    bool hay(qsizetype i) const { return i < rtf_.size(); }

    QByteArrayView rtf_;
    qsizetype pos_ = 0;
};

} // namespace platform::rtf::detalle
