#include "platform/rtf/tokenizador.h"

#include <QByteArray>

#include <algorithm>

namespace platform::rtf::detalle {

namespace {

bool esLetra(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool esDigito(char c) {
    return c >= '0' && c <= '9';
}
bool esHex(char c) {
    return esDigito(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool esFinDeTexto(char c) {
    return c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n';
}

} // namespace

Token Tokenizador::siguiente() {
    while (hay(pos_) && (rtf_[pos_] == '\r' || rtf_[pos_] == '\n' || rtf_[pos_] == '\0'))
        ++pos_;
    Token t;
    t.inicio = pos_;
    if (!hay(pos_)) {
        t.fin = pos_;
        return t;
    }
    switch (rtf_[pos_]) {
    case '{':
        t.tipo = Token::Tipo::Abre;
        break;
    case '}':
        t.tipo = Token::Tipo::Cierra;
        break;
    case '\\':
        return barra(pos_);
    default:
        return texto(pos_);
    }
    t.fin = ++pos_;
    return t;
}

Token Tokenizador::barra(qsizetype inicio) {
    if (hay(inicio + 1) && esLetra(rtf_[inicio + 1])) return palabra(inicio);
    Token t;
    t.inicio = inicio;
    if (hay(inicio + 3) && rtf_[inicio + 1] == '\'' && esHex(rtf_[inicio + 2]) && esHex(rtf_[inicio + 3])) {
        t.tipo = Token::Tipo::Hex;
        t.parametro = rtf_.sliced(inicio + 2, 2).toByteArray().toInt(nullptr, 16);
        pos_ = inicio + 4;
    } else {
        t.tipo = Token::Tipo::Simbolo;
        pos_ = std::min(inicio + 2, rtf_.size());
        t.texto = rtf_.sliced(inicio + 1, pos_ - inicio - 1);
    }
    t.fin = pos_;
    return t;
}

Token Tokenizador::palabra(qsizetype inicio) {
    Token t;
    t.tipo = Token::Tipo::Palabra;
    t.inicio = inicio;
    qsizetype i = inicio + 1;
    while (hay(i) && esLetra(rtf_[i]))
        ++i;
    t.texto = rtf_.sliced(inicio + 1, i - inicio - 1);
    const qsizetype inicioNumero = i;
    if (hay(i) && rtf_[i] == '-') ++i;
    while (hay(i) && esDigito(rtf_[i]))
        ++i;
    if (i > inicioNumero && esDigito(rtf_[i - 1])) {
        t.conParametro = true;
        t.parametro = rtf_.sliced(inicioNumero, i - inicioNumero).toByteArray().toInt();
    } else {
        i = inicioNumero;
    }
    if (hay(i) && rtf_[i] == ' ') {
        t.delimitada = true;
        ++i;
    }
    if (t.texto == "bin" && t.parametro > 0) {
        t.tipo = Token::Tipo::Binario;
        const qsizetype largo = std::min<qsizetype>(t.parametro, rtf_.size() - i);
        t.texto = rtf_.sliced(i, largo);
        i += largo;
    }
    pos_ = t.fin = i;
    return t;
}

Token Tokenizador::texto(qsizetype inicio) {
    qsizetype i = inicio;
    while (hay(i) && !esFinDeTexto(rtf_[i]))
        ++i;
    Token t;
    t.tipo = Token::Tipo::Texto;
    t.inicio = inicio;
    t.texto = rtf_.sliced(inicio, i - inicio);
    pos_ = t.fin = i;
    return t;
}

} // namespace platform::rtf::detalle
