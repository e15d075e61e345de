#include "platform/db/traductor_jet.h"

#include "platform/db/formato_vb.h"
#include "platform/db/texto_sql.h"
#include "platform/db/tokenizador.h"

#include <QHash>
#include <QSet>

namespace platform::db {

namespace {

using Tokens = std::vector<Token>;

// Jet functions whose names SQLite's grammar takes as keywords, or that SQLite has with another meaning.
const QHash<QString, QString>& funcionesRenombradas() {
    static const QHash<QString, QString> tabla = {
        {QStringLiteral("isnull"), QStringLiteral("jet_isnull")},
        {QStringLiteral("left"), QStringLiteral("jet_left")},
        {QStringLiteral("format"), QStringLiteral("jet_format")},
    };
    return tabla;
}

// Functions giving text: their result takes the Spanish collation, so that comparing, sorting and
// grouping by it behaves as on a text column.
const QSet<QString>& funcionesDeTexto() {
    static const QSet<QString> tabla = {
        QStringLiteral("concatenar"), QStringLiteral("iif"),        QStringLiteral("ucase"),
        QStringLiteral("lcase"),      QStringLiteral("jet_format"), QStringLiteral("jet_left"),
        QStringLiteral("trim"),       QStringLiteral("ltrim"),      QStringLiteral("rtrim"),
    };
    return tabla;
}

// Words that end an operand of &: everything that binds looser than & or is not an expression.
const QSet<QString>& palabrasQueCortan() {
    static const QSet<QString> tabla = {
        "select", "from",   "where",  "and",     "or",       "not",   "like", "is",     "between",
        "in",     "as",     "on",     "then",    "when",     "else",  "end",  "set",    "by",
        "order",  "group",  "having", "values",  "distinct", "top",   "into", "join",   "inner",
        "left",   "right",  "outer",  "asc",     "desc",     "union", "all",  "exists", "insert",
        "update", "delete", "limit",  "collate", "escape",   "case",
    };
    return tabla;
}

bool esPalabraSimple(const Token& t) {
    return t.es(TipoToken::Palabra);
}

QString sinComillas(const QString& texto, QChar comilla) {
    QString s = texto.mid(1);
    if (s.endsWith(comilla)) s.chop(1);
    return s.replace(QString(2, comilla), QString(comilla));
}

Token fechaComoTexto(const Token& t) {
    const auto fecha = leerFecha(sinComillas(t.texto, u'#'));
    // A literal the original would refuse stays as written, so SQLite reports it.
    if (!fecha) return t;
    return {TipoToken::Texto, comillas(textoFecha(*fecha))};
}

Token nombreEntreComillas(const Token& t) {
    QString n = t.nombre();
    return {TipoToken::Corchetes, u'"' + n.replace(u'"', QStringLiteral("\"\"")) + u'"'};
}

bool tras(const Tokens& t, std::size_t i, const char* simbolo) {
    for (std::size_t j = i; j-- > 0;) {
        if (t[j].es(TipoToken::Espacio)) continue;
        return t[j].esSimbolo(simbolo);
    }
    return false;
}

// Token by token: literals, names, constants and function names.
void reescribirTokens(Tokens& t) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        Token& k = t[i];
        switch (k.tipo) {
        case TipoToken::Fecha:
            k = fechaComoTexto(k);
            break;
        case TipoToken::TextoDoble:
            k = {TipoToken::Texto, comillas(sinComillas(k.texto, u'"'))};
            break;
        case TipoToken::Corchetes:
            k = nombreEntreComillas(k);
            break;
        case TipoToken::Palabra: {
            if (tras(t, i, ".")) break;
            const bool llamada =
                siguienteSignificativo(t, i) < t.size() && t[siguienteSignificativo(t, i)].esSimbolo("(");
            const QString nombre = k.texto.toLower();
            if (llamada && funcionesRenombradas().contains(nombre))
                k.texto = funcionesRenombradas().value(nombre);
            else if (!llamada && nombre == u"true")
                k = {TipoToken::Numero, QStringLiteral("-1")};
            else if (!llamada && nombre == u"false")
                k = {TipoToken::Numero, QStringLiteral("0")};
            else if (nombre == u"distinctrow")
                k = {TipoToken::Espacio,
                     QString()}; // rows of distinct records never repeat: nothing to merge
            break;
        }
        default:
            break;
        }
    }
}

// End of the SELECT that starts at `i`: the parenthesis that closes its level, a ';' or the text's end.
std::size_t finDeConsulta(const Tokens& t, std::size_t i) {
    int nivel = 0;
    for (std::size_t j = i; j < t.size(); ++j) {
        if (t[j].esSimbolo("("))
            ++nivel;
        else if (t[j].esSimbolo(")") && --nivel < 0)
            return j;
        else if (t[j].esSimbolo(";") && nivel == 0)
            return j;
    }
    return t.size();
}

// SELECT [DISTINCT] TOP n ... becomes SELECT [DISTINCT] ... LIMIT n.
void reescribirTop(Tokens& t) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!t[i].esPalabra("select")) continue;
        std::size_t top = siguienteSignificativo(t, i);
        if (top < t.size() && t[top].esPalabra("distinct")) top = siguienteSignificativo(t, top);
        if (top >= t.size() || !t[top].esPalabra("top")) continue;
        const std::size_t n = siguienteSignificativo(t, top);
        if (n >= t.size() || !t[n].es(TipoToken::Numero)) continue;
        const QString limite = t[n].texto;
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(top), t.begin() + static_cast<std::ptrdiff_t>(n) + 1);
        const std::size_t fin = finDeConsulta(t, i);
        t.insert(t.begin() + static_cast<std::ptrdiff_t>(fin), {{TipoToken::Espacio, QStringLiteral(" ")},
                                                                {TipoToken::Palabra, QStringLiteral("LIMIT")},
                                                                {TipoToken::Espacio, QStringLiteral(" ")},
                                                                {TipoToken::Numero, limite}});
    }
}

// Writes tokens back, turning chains of & into one concatenar(...) call. Jet's & binds looser than
// arithmetic and tighter than comparisons, so its operands are arithmetic expressions.
class Escritor {
public:
    explicit Escritor(const Tokens& t) : t_(t) {}

    QString escribir(std::size_t desde, std::size_t hasta) const {
        QString salida;
        for (std::size_t i = desde; i < hasta;) {
            if (!iniciaOperando(i)) {
                salida += t_[i++].texto;
                continue;
            }
            std::vector<std::pair<std::size_t, std::size_t>> operandos{{i, finOperando(i, hasta)}};
            for (;;) {
                const std::size_t y = siguienteSignificativo(t_, operandos.back().second - 1);
                if (y >= hasta || !t_[y].esSimbolo("&")) break;
                const std::size_t otro = siguienteSignificativo(t_, y);
                if (otro >= hasta || !iniciaOperando(otro)) break;
                operandos.push_back({otro, finOperando(otro, hasta)});
            }
            salida += operandos.size() == 1 ? operando(i, operandos[0].second) : concatenacion(operandos);
            i = operandos.back().second;
        }
        return salida;
    }

private:
    const Tokens& t_;

    QString concatenacion(const std::vector<std::pair<std::size_t, std::size_t>>& operandos) const {
        QStringList partes;
        for (const auto& [desde, hasta] : operandos)
            partes << operando(desde, hasta);
        return QStringLiteral("concatenar(") + partes.join(QStringLiteral(", ")) +
               QStringLiteral(") COLLATE ES");
    }

    // An operand's own text, with what its parentheses hold written by the same rules.
    QString operando(std::size_t desde, std::size_t hasta) const {
        QString salida;
        for (std::size_t i = desde; i < hasta;) {
            if (!t_[i].esSimbolo("(")) {
                salida += t_[i++].texto;
                continue;
            }
            const std::size_t cierre = std::min(cierreParentesis(t_, i), hasta);
            salida += u'(' + escribir(i + 1, cierre);
            if (cierre < hasta) salida += u')';
            if (esFuncionDeTexto(i)) salida += QStringLiteral(" COLLATE ES");
            i = cierre + 1;
        }
        return salida;
    }

    bool esFuncionDeTexto(std::size_t parentesis) const {
        for (std::size_t j = parentesis; j-- > 0;) {
            if (t_[j].es(TipoToken::Espacio)) continue;
            return esPalabraSimple(t_[j]) && !tras(t_, j, ".") &&
                   funcionesDeTexto().contains(t_[j].texto.toLower());
        }
        return false;
    }

    bool iniciaOperando(std::size_t i) const {
        const Token& k = t_[i];
        switch (k.tipo) {
        case TipoToken::Palabra:
            return !palabrasQueCortan().contains(k.texto.toLower());
        case TipoToken::Corchetes:
        case TipoToken::Texto:
        case TipoToken::TextoDoble:
        case TipoToken::Fecha:
        case TipoToken::Numero:
        case TipoToken::Parametro:
            return true;
        default:
            return k.esSimbolo("(") || k.esSimbolo("-") || k.esSimbolo("+");
        }
    }

    static bool esAritmetico(const Token& k) {
        return k.esSimbolo("+") || k.esSimbolo("-") || k.esSimbolo("*") || k.esSimbolo("/") ||
               k.esSimbolo("\\") || k.esSimbolo("^") || k.esPalabra("mod");
    }

    // Index after the last token of one atom starting at `i`: a literal, a parenthesis, a name
    // (qualified or not) or a function call.
    std::size_t finAtomo(std::size_t i, std::size_t hasta) const {
        if (t_[i].esSimbolo("(")) return std::min(cierreParentesis(t_, i) + 1, hasta);
        std::size_t fin = i + 1;
        if (!esPalabraSimple(t_[i]) && !t_[i].es(TipoToken::Corchetes)) return fin;
        for (;;) {
            const std::size_t j = siguienteSignificativo(t_, fin - 1);
            if (j < hasta && t_[j].esSimbolo("(") && esPalabraSimple(t_[fin - 1]))
                return std::min(cierreParentesis(t_, j) + 1, hasta);
            if (j >= hasta || !t_[j].esSimbolo(".")) return fin;
            const std::size_t parte = siguienteSignificativo(t_, j);
            if (parte >= hasta) return fin;
            fin = parte + 1;
        }
    }

    std::size_t finOperando(std::size_t i, std::size_t hasta) const {
        for (;;) {
            while (i < hasta && (t_[i].esSimbolo("-") || t_[i].esSimbolo("+")))
                i = siguienteSignificativo(t_, i);
            if (i >= hasta || !iniciaOperando(i)) return i;
            const std::size_t fin = finAtomo(i, hasta);
            const std::size_t op = siguienteSignificativo(t_, fin - 1);
            if (op >= hasta || !esAritmetico(t_[op])) return fin;
            const std::size_t siguiente = siguienteSignificativo(t_, op);
            if (siguiente >= hasta || !iniciaOperando(siguiente)) return fin;
            i = siguiente;
        }
    }
};

// --- select-list aliases named by later items ---

bool esNombreDeAlias(const Token& t) {
    return t.es(TipoToken::Palabra) || t.es(TipoToken::Corchetes);
}

bool esOperadorAritmetico(const Token& k) {
    return k.esSimbolo("+") || k.esSimbolo("-") || k.esSimbolo("*") || k.esSimbolo("/") ||
           k.esSimbolo("\\") || k.esSimbolo("^") || (k.es(TipoToken::Palabra) && k.esPalabra("mod"));
}

// Whether the operator at `op` makes the alias beside it a number: arithmetic, or a comparison
// whose other side is no text literal.
bool cuentaComoNumero(const Tokens& t, std::size_t op, std::size_t hasta) {
    if (esOperadorAritmetico(t[op])) return true;
    if (!t[op].esComparacion()) return false;
    const std::size_t despues = siguienteSignificativo(t, op);
    const std::size_t antes = anteriorSignificativo(t, op);
    const auto texto = [&](std::size_t k) { return k < hasta && k != op && t[k].es(TipoToken::Texto); };
    return !texto(despues) && !texto(antes);
}

bool esCondicionDeIif(const Tokens& t, std::size_t antes, std::size_t despues, std::size_t hasta) {
    if (antes >= t.size() || despues >= hasta || !t[antes].esSimbolo("(") || !t[despues].esSimbolo(","))
        return false;
    const std::size_t funcion = anteriorSignificativo(t, antes);
    return funcion != antes && t[funcion].esPalabra("iif");
}

bool trasAs(const Tokens& t, std::size_t i) {
    for (std::size_t j = i; j-- > 0;) {
        if (t[j].es(TipoToken::Espacio)) continue;
        return t[j].es(TipoToken::Palabra) && t[j].esPalabra("as");
    }
    return false;
}

Tokens sinBlancosAlBorde(Tokens t) {
    while (!t.empty() && t.back().es(TipoToken::Espacio))
        t.pop_back();
    std::size_t inicio = 0;
    while (inicio < t.size() && t[inicio].es(TipoToken::Espacio))
        ++inicio;
    t.erase(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(inicio));
    return t;
}

// One select list with the aliases of `nombres` replaced, in the items after the one that defines
// them, by the parenthesised expression they stand for.
Tokens listaConAlias(const Tokens& t, std::size_t desde, std::size_t hasta, const QStringList& nombres) {
    const auto items = itemsDeLista(t, desde, hasta);

    QHash<QString, Tokens> definidos; // alias in lower case -> its expression
    Tokens salida;
    for (std::size_t n = 0; n < items.size(); ++n) {
        if (n > 0) salida.push_back({TipoToken::Puntuacion, QStringLiteral(",")});
        const auto [a, b] = items[n];
        Tokens item;
        for (std::size_t j = a; j < b; ++j) {
            const Token& k = t[j];
            const std::size_t despues = siguienteSignificativo(t, j);
            const bool suelto = esNombreDeAlias(k) && !tras(t, j, ".") &&
                                !(despues < b && (t[despues].esSimbolo(".") || t[despues].esSimbolo("(")));
            const QString clave = k.nombre().toLower();
            if (suelto && !trasAs(t, j) && definidos.contains(clave)) {
                // In arithmetic, compared with what is not a text, or as the condition of IIf, a
                // formatted text counts as the number it shows.
                const std::size_t antes = j > a ? anteriorSignificativo(t, j) : j;
                const bool numero = (despues < b && cuentaComoNumero(t, despues, b)) ||
                                    (antes != j && cuentaComoNumero(t, antes, b)) ||
                                    esCondicionDeIif(t, antes, despues, b);
                if (numero) item.push_back({TipoToken::Palabra, QStringLiteral("jet_numero")});
                item.push_back({TipoToken::Puntuacion, QStringLiteral("(")});
                const Tokens& expresion = definidos.value(clave);
                item.insert(item.end(), expresion.begin(), expresion.end());
                item.push_back({TipoToken::Puntuacion, QStringLiteral(")")});
            } else {
                item.push_back(k);
            }
        }
        // "expression AS name": the name may be one the later items use.
        const Tokens limpio = sinBlancosAlBorde(item);
        if (limpio.size() >= 3 && esNombreDeAlias(limpio.back())) {
            std::size_t as = limpio.size() - 2;
            while (as > 0 && limpio[as].es(TipoToken::Espacio))
                --as;
            const QString alias = limpio.back().nombre();
            if (limpio[as].es(TipoToken::Palabra) && limpio[as].esPalabra("as") &&
                nombres.contains(alias, Qt::CaseInsensitive))
                definidos.insert(alias.toLower(),
                                 sinBlancosAlBorde(Tokens(limpio.begin(),
                                                          limpio.begin() + static_cast<std::ptrdiff_t>(as))));
        }
        salida.insert(salida.end(), item.begin(), item.end());
    }
    return salida;
}

void sustituirAlias(Tokens& t, const QStringList& nombres) {
    if (nombres.isEmpty()) return;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!t[i].esPalabra("select")) continue;
        const auto [desde, hasta] = listaDeSeleccion(t, i);
        if (desde >= hasta) continue;
        const Tokens nueva = listaConAlias(t, desde, hasta, nombres);
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(desde),
                t.begin() + static_cast<std::ptrdiff_t>(hasta));
        t.insert(t.begin() + static_cast<std::ptrdiff_t>(desde), nueva.begin(), nueva.end());
    }
}

} // namespace

QString traducirJet(const QString& sql, const QStringList& alias, const ClaseDeColumna& clase) {
    Tokens t = tokenizar(sql);
    sustituirAlias(t, alias);
    darValoresJet(t, clase);
    reescribirTokens(t);
    reescribirTop(t);
    return Escritor(t).escribir(0, t.size());
}

} // namespace platform::db
