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

bool Token::esComparacion() const {
    if (tipo != TipoToken::Operador) return false;
    for (const char* c : {"=", "<>", "<", ">", "<=", ">=", "!="})
        if (texto == QLatin1String(c)) return true;
    return false;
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

std::size_t anteriorSignificativo(const std::vector<Token>& tokens, std::size_t i) {
    for (std::size_t j = i; j-- > 0;)
        if (!tokens[j].es(TipoToken::Espacio)) return j;
    return i;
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

std::pair<std::size_t, std::size_t> listaDeSeleccion(const std::vector<Token>& t, std::size_t select) {
    std::size_t inicio = select + 1;
    for (;;) {
        const std::size_t j = siguienteSignificativo(t, inicio - 1);
        if (j >= t.size()) break;
        if (t[j].esPalabra("distinct") || t[j].esPalabra("distinctrow") || t[j].esPalabra("all")) {
            inicio = j + 1;
        } else if (t[j].esPalabra("top")) {
            const std::size_t n = siguienteSignificativo(t, j);
            inicio = n < t.size() ? n + 1 : j + 1;
            const std::size_t p = siguienteSignificativo(t, inicio - 1);
            if (p < t.size() && t[p].esPalabra("percent")) inicio = p + 1;
        } else {
            break;
        }
    }
    int nivel = 0;
    for (std::size_t j = inicio; j < t.size(); ++j) {
        if (t[j].esSimbolo("(")) {
            ++nivel;
        } else if (t[j].esSimbolo(")")) {
            if (--nivel < 0) return {inicio, j};
        } else if (nivel == 0 &&
                   (t[j].esSimbolo(";") || t[j].esPalabra("from") || t[j].esPalabra("into") ||
                    t[j].esPalabra("where") || t[j].esPalabra("group") || t[j].esPalabra("order") ||
                    t[j].esPalabra("having") || t[j].esPalabra("union"))) {
            return {inicio, j};
        }
    }
    return {inicio, t.size()};
}

std::vector<std::pair<std::size_t, std::size_t>> itemsDeLista(const std::vector<Token>& t, std::size_t desde,
                                                              std::size_t hasta) {
    std::vector<std::pair<std::size_t, std::size_t>> items;
    int nivel = 0;
    std::size_t inicio = desde;
    for (std::size_t j = desde; j < hasta; ++j) {
        if (t[j].esSimbolo("(")) ++nivel;
        if (t[j].esSimbolo(")")) --nivel;
        if (nivel == 0 && t[j].esSimbolo(",")) {
            items.push_back({inicio, j});
            inicio = j + 1;
        }
    }
    items.push_back({inicio, hasta});
    return items;
}

} // namespace platform::db
