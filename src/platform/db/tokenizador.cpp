#include "platform/db/tokenizador.h"

namespace platform::db {

namespace {

bool inicioPalabra(QChar c) {
    return c.isLetter() || c == u'_' || c == u'$' || c == u'@';
}
bool restoPalabra(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'@';
}

// Length of a quoted run starting at `i` with `comilla`; a doubled quote stays inside.
qsizetype largoEntreComillas(const QString& s, qsizetype i, QChar comilla) {
    qsizetype j = i + 1;
    while (j < s.size()) {
        if (s[j] == comilla) {
            if (j + 1 < s.size() && s[j + 1] == comilla) {
                j += 2;
                continue;
            }
            return j + 1 - i;
        }
        ++j;
    }
    return s.size() - i;
}

qsizetype largoHasta(const QString& s, qsizetype i, QChar fin) {
    const qsizetype j = s.indexOf(fin, i + 1);
    return j < 0 ? s.size() - i : j + 1 - i;
}

qsizetype largoNumero(const QString& s, qsizetype i) {
    qsizetype j = i;
    while (j < s.size() && s[j].isDigit())
        ++j;
    if (j < s.size() && s[j] == u'.') {
        ++j;
        while (j < s.size() && s[j].isDigit())
            ++j;
    }
    if (j < s.size() && (s[j] == u'e' || s[j] == u'E')) {
        qsizetype k = j + 1;
        if (k < s.size() && (s[k] == u'+' || s[k] == u'-')) ++k;
        if (k < s.size() && s[k].isDigit()) {
            while (k < s.size() && s[k].isDigit())
                ++k;
            j = k;
        }
    }
    return j - i;
}

// A # starts a date only when a closing # follows on the same line with a digit right after
// the opening one; otherwise it is an operator character.
bool esFechaJet(const QString& s, qsizetype i) {
    if (i + 1 >= s.size() || !s[i + 1].isDigit()) return false;
    for (qsizetype j = i + 1; j < s.size(); ++j) {
        if (s[j] == u'#') return true;
        if (s[j] == u'\n' || s[j] == u'\'') return false;
    }
    return false;
}

qsizetype largoEspacio(const QString& s, qsizetype i) {
    qsizetype j = i;
    while (j < s.size()) {
        if (s[j].isSpace()) {
            ++j;
        } else if (s[j] == u'-' && j + 1 < s.size() && s[j + 1] == u'-') {
            while (j < s.size() && s[j] != u'\n')
                ++j;
        } else if (s[j] == u'/' && j + 1 < s.size() && s[j + 1] == u'*') {
            const qsizetype fin = s.indexOf(QStringLiteral("*/"), j + 2);
            j = fin < 0 ? s.size() : fin + 2;
        } else {
            break;
        }
    }
    return j - i;
}

qsizetype largoOperador(const QString& s, qsizetype i) {
    static const char* dobles[] = {"<>", "<=", ">=", "!=", "||", "==", "::"};
    if (i + 1 < s.size()) {
        const QString par = s.mid(i, 2);
        for (const char* d : dobles)
            if (par == QLatin1String(d)) return 2;
    }
    return 1;
}

} // namespace

bool Token::esPalabra(const char* palabra) const {
    return (tipo == TipoToken::Palabra || tipo == TipoToken::Corchetes) &&
           nombre().compare(QLatin1String(palabra), Qt::CaseInsensitive) == 0;
}

bool Token::esSimbolo(const char* simbolo) const {
    return (tipo == TipoToken::Operador || tipo == TipoToken::Puntuacion) && texto == QLatin1String(simbolo);
}

QString Token::nombre() const {
    if (tipo == TipoToken::Corchetes) {
        QString n = texto.mid(1);
        if (n.endsWith(u']')) n.chop(1);
        return n;
    }
    return texto;
}

std::vector<Token> tokenizar(const QString& sql) {
    std::vector<Token> tokens;
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        TipoToken tipo;
        qsizetype largo;
        if (const qsizetype e = largoEspacio(sql, i); e > 0) {
            tipo = TipoToken::Espacio;
            largo = e;
        } else if (inicioPalabra(c)) {
            tipo = TipoToken::Palabra;
            largo = 1;
            while (i + largo < sql.size() && restoPalabra(sql[i + largo]))
                ++largo;
        } else if (c.isDigit() || (c == u'.' && i + 1 < sql.size() && sql[i + 1].isDigit())) {
            tipo = TipoToken::Numero;
            largo = largoNumero(sql, i);
        } else if (c == u'\'') {
            tipo = TipoToken::Texto;
            largo = largoEntreComillas(sql, i, c);
        } else if (c == u'"') {
            tipo = TipoToken::TextoDoble;
            largo = largoEntreComillas(sql, i, c);
        } else if (c == u'[') {
            tipo = TipoToken::Corchetes;
            largo = largoHasta(sql, i, u']');
        } else if (c == u'#' && esFechaJet(sql, i)) {
            tipo = TipoToken::Fecha;
            largo = largoHasta(sql, i, u'#');
        } else if (c == u'?') {
            tipo = TipoToken::Parametro;
            largo = 1;
        } else if (c == u'(' || c == u')' || c == u',' || c == u';' || c == u'.') {
            tipo = TipoToken::Puntuacion;
            largo = 1;
        } else {
            tipo = TipoToken::Operador;
            largo = largoOperador(sql, i);
        }
        tokens.push_back({tipo, sql.mid(i, largo)});
        i += largo;
    }
    return tokens;
}

QString unir(const std::vector<Token>& tokens) {
    QString s;
    for (const Token& t : tokens)
        s += t.texto;
    return s;
}

std::size_t siguienteSignificativo(const std::vector<Token>& tokens, std::size_t i) {
    for (std::size_t j = i + 1; j < tokens.size(); ++j)
        if (tokens[j].tipo != TipoToken::Espacio) return j;
    return tokens.size();
}

std::size_t cierreParentesis(const std::vector<Token>& tokens, std::size_t abre) {
    int nivel = 0;
    for (std::size_t j = abre; j < tokens.size(); ++j) {
        if (tokens[j].esSimbolo("("))
            ++nivel;
        else if (tokens[j].esSimbolo(")") && --nivel == 0)
            return j;
    }
    return tokens.size();
}

} // namespace platform::db
