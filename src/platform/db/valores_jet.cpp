#include "platform/db/valores_jet.h"

#include "platform/db/errores.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <iterator>

namespace platform::db {

namespace {

using Tokens = std::vector<Token>;

enum class Tipo { Otro, Numero, Texto, Fecha, Booleano, Columna };

const QSet<QString>& palabrasClave() {
    static const QSet<QString> tabla = {
        "select", "from",   "where",  "and",     "or",       "not",   "like", "is",     "between",
        "in",     "as",     "on",     "then",    "when",     "else",  "end",  "set",    "by",
        "order",  "group",  "having", "values",  "distinct", "top",   "into", "join",   "inner",
        "left",   "right",  "outer",  "asc",     "desc",     "union", "all",  "exists", "insert",
        "update", "delete", "limit",  "collate", "escape",   "case",  "null", "mod",
    };
    return tabla;
}

const QSet<QString>& funcionesNumericas() {
    static const QSet<QString> tabla = {"cdbl", "clng", "cint", "csng",  "round", "count",
                                        "sum",  "avg",  "year", "month", "day",   "datediff"};
    return tabla;
}

const QSet<QString>& agregados() {
    static const QSet<QString> tabla = {"count", "sum", "avg",  "min",   "max",   "first",
                                        "last",  "var", "varp", "stdev", "stdevp"};
    return tabla;
}

// Functions SQLite has with another value than Jet's.
const QSet<QString>& funcionesSinEquivalente() {
    static const QSet<QString> tabla = {"date", "time", "instr"};
    return tabla;
}

[[noreturn]] void formaNoAdmitida(const QString& forma) {
    throw Error(kErrorFormaNoAdmitida,
                QStringLiteral("La instrucción usa la forma '%1', cuyo valor esta base de datos no puede dar "
                               "como el motor original.")
                    .arg(forma));
}

Token palabra(const char* p) {
    return {TipoToken::Palabra, QString::fromLatin1(p)};
}
Token simbolo(const char* p) {
    return {TipoToken::Puntuacion, QString::fromLatin1(p)};
}

void agregar(Tokens& a, Tokens b) {
    a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
}

Tokens envolver(Tokens inicio, Tokens dentro, const char* fin) {
    agregar(inicio, std::move(dentro));
    inicio.push_back(simbolo(fin));
    return inicio;
}

Tokens llamada(const char* funcion, Tokens dentro) {
    return envolver({palabra(funcion), simbolo("(")}, std::move(dentro), ")");
}

// A truth value of SQLite (1 or 0) as Jet's (-1 or 0).
Tokens comoJet(Tokens dentro) {
    return envolver({simbolo("("), {TipoToken::Operador, QStringLiteral("-")}, simbolo("(")},
                    std::move(dentro), "))");
}

bool esAritmetico(const Token& k) {
    return k.esSimbolo("+") || k.esSimbolo("-") || k.esSimbolo("*") || k.esSimbolo("/") ||
           k.esSimbolo("\\") || k.esSimbolo("^") || (k.es(TipoToken::Palabra) && k.esPalabra("mod"));
}

bool esPalabraClave(const Token& k) {
    return k.es(TipoToken::Palabra) && palabrasClave().contains(k.texto.toLower());
}

// A range whose own level holds a comparison or a logical operator: its value is a truth value.
bool esCondicion(const Tokens& t, std::size_t desde, std::size_t hasta) {
    const std::size_t primero = siguienteSignificativo(t, desde - 1);
    if (primero < hasta && t[primero].esPalabra("select")) return false;
    int nivel = 0;
    bool condicion = false;
    for (std::size_t j = desde; j < hasta; ++j) {
        if (t[j].esSimbolo("(")) ++nivel;
        if (t[j].esSimbolo(")")) --nivel;
        if (nivel != 0 || t[j].es(TipoToken::Espacio)) continue;
        if (t[j].esPalabra("case")) return false;
        if (t[j].esComparacion()) condicion = true;
        if (t[j].es(TipoToken::Palabra))
            for (const char* p : {"not", "and", "or", "like", "is", "between", "in", "exists"})
                if (t[j].esPalabra(p)) condicion = true;
    }
    return condicion;
}

// The end of an item's expression: before "AS name" when it has one.
std::size_t finDeExpresion(const Tokens& t, std::size_t desde, std::size_t hasta) {
    const std::size_t ultimo = anteriorSignificativo(t, hasta);
    if (ultimo >= hasta || ultimo < desde) return hasta;
    const std::size_t as = anteriorSignificativo(t, ultimo);
    if (as < ultimo && as >= desde && t[as].esPalabra("as")) return as;
    return hasta;
}

// One piece of an expression as rewritten: an operand (a chain of atoms joined by arithmetic) or any
// other token.
struct Pieza {
    Tokens tokens;
    Tipo tipo = Tipo::Otro;
    bool operando = false;
    QString tabla, columna; // Tipo::Columna: its type is looked up only when it matters
    Tokens serie;           // Tipo::Fecha: the day serial number of the value, when not jet_serie(tokens)
};

bool esBlanco(const Pieza& p) {
    return p.tokens.size() == 1 && p.tokens[0].es(TipoToken::Espacio);
}

Tokens serieDe(const Pieza& p) {
    return p.serie.empty() ? llamada("jet_serie", p.tokens) : p.serie;
}

struct Elemento {
    Tokens prefijo; // unary signs and blanks
    bool negado = false;
    Pieza atomo;
    Tokens operador; // blanks, the operator after the atom, blanks
    QString op;
};

class Tipador {
public:
    Tipador(const Tokens& t, const ClaseDeColumna& clase) : t_(t), clase_(clase) {}

    // The range rewritten; `unica` gets its piece when the range is one operand.
    Tokens region(std::size_t desde, std::size_t hasta, Pieza* unica = nullptr) {
        std::vector<Pieza> piezas;
        for (std::size_t i = desde; i < hasta;) {
            if (iniciaOperando(i)) {
                piezas.push_back(cadena(i, hasta));
                continue;
            }
            Pieza p;
            p.tokens.push_back(t_[i++]);
            piezas.push_back(std::move(p));
        }
        ajustarComparaciones(piezas);
        Tokens salida;
        const Pieza* sola = nullptr;
        int significativas = 0;
        for (Pieza& p : piezas) {
            if (!esBlanco(p)) {
                ++significativas;
                sola = &p;
            }
            if (unica && significativas == 1 && sola == &p && p.operando) *unica = p;
            agregar(salida, std::move(p.tokens));
        }
        if (unica && (significativas != 1 || !sola->operando)) *unica = Pieza{};
        return salida;
    }

private:
    const Tokens& t_;
    const ClaseDeColumna& clase_;
    bool tablasLeidas_ = false;
    QStringList tablas_;
    QHash<QString, QString> alias_; // lower case -> table
    QHash<QString, ClaseColumna> clases_;

    bool iniciaAtomo(std::size_t i) const {
        const Token& k = t_[i];
        switch (k.tipo) {
        case TipoToken::Palabra:
            return !esPalabraClave(k);
        case TipoToken::Corchetes:
        case TipoToken::Texto:
        case TipoToken::TextoDoble:
        case TipoToken::Fecha:
        case TipoToken::Numero:
        case TipoToken::Parametro:
            return true;
        default:
            return k.esSimbolo("(");
        }
    }
    bool iniciaOperando(std::size_t i) const {
        return iniciaAtomo(i) || t_[i].esSimbolo("-") || t_[i].esSimbolo("+");
    }

    Pieza cadena(std::size_t& i, std::size_t hasta) {
        std::vector<Elemento> elementos;
        for (;;) {
            Elemento e;
            while (i < hasta &&
                   (t_[i].esSimbolo("-") || t_[i].esSimbolo("+") || t_[i].es(TipoToken::Espacio))) {
                if (t_[i].esSimbolo("-")) e.negado = !e.negado;
                e.prefijo.push_back(t_[i++]);
            }
            if (i < hasta && iniciaAtomo(i)) e.atomo = atomo(i, hasta);
            const std::size_t op = siguienteSignificativo(t_, i - 1);
            const std::size_t otro = op < hasta ? siguienteSignificativo(t_, op) : hasta;
            if (op < hasta && esAritmetico(t_[op]) && otro < hasta && iniciaOperando(otro)) {
                e.operador.assign(t_.begin() + std::ptrdiff_t(i), t_.begin() + std::ptrdiff_t(otro));
                e.op = t_[op].texto.toLower();
                i = otro;
                elementos.push_back(std::move(e));
                continue;
            }
            elementos.push_back(std::move(e));
            return combinar(elementos);
        }
    }

    Pieza atomo(std::size_t& i, std::size_t hasta) {
        const Token& k = t_[i];
        Pieza p;
        if (k.esSimbolo("(")) return parentesis(i, hasta);
        if (k.es(TipoToken::Palabra) || k.es(TipoToken::Corchetes)) return nombre(i, hasta);
        p.tokens.push_back(k);
        p.tipo = k.es(TipoToken::Fecha)                                  ? Tipo::Fecha
                 : k.es(TipoToken::Numero)                               ? Tipo::Numero
                 : k.es(TipoToken::Texto) || k.es(TipoToken::TextoDoble) ? Tipo::Texto
                                                                         : Tipo::Otro;
        ++i;
        return p;
    }

    Pieza parentesis(std::size_t& i, std::size_t hasta) {
        const std::size_t cierre = std::min(cierreParentesis(t_, i), hasta);
        Pieza dentro;
        Pieza p;
        p.tokens = envolver({t_[i]}, region(i + 1, cierre, &dentro), ")");
        if (cierre >= hasta) p.tokens.pop_back();
        const std::size_t select = siguienteSignificativo(t_, i);
        if (select < cierre && t_[select].esPalabra("select")) {
            tipoDeSubconsulta(select, p);
        } else if (esCondicion(t_, i + 1, cierre)) {
            p.tipo = Tipo::Booleano;
        } else {
            p.tipo = dentro.tipo;
            p.tabla = dentro.tabla;
            p.columna = dentro.columna;
            if (dentro.tipo == Tipo::Fecha) p.serie = envolver({simbolo("(")}, serieDe(dentro), ")");
        }
        i = std::min(cierre + 1, hasta);
        return p;
    }

    // A sub-select of one column named as it is: the column's type.
    void tipoDeSubconsulta(std::size_t select, Pieza& p) {
        const auto [desde, hasta] = listaDeSeleccion(t_, select);
        if (hasta >= t_.size() || !t_[hasta].esPalabra("from")) return;
        std::size_t i = siguienteSignificativo(t_, desde - 1);
        if (i >= hasta || !(t_[i].es(TipoToken::Palabra) || t_[i].es(TipoToken::Corchetes)) ||
            esPalabraClave(t_[i]))
            return;
        Pieza columna = nombre(i, hasta);
        if (columna.tipo != Tipo::Columna) return;
        const std::size_t resto = siguienteSignificativo(t_, i - 1);
        if (resto < hasta && !t_[resto].esPalabra("as")) return;
        p.tipo = Tipo::Columna;
        p.tabla = columna.tabla;
        p.columna = columna.columna;
    }

    Pieza nombre(std::size_t& i, std::size_t hasta) {
        std::vector<std::size_t> partes{i};
        std::size_t fin = i + 1;
        for (;;) {
            const std::size_t punto = siguienteSignificativo(t_, fin - 1);
            if (punto >= hasta || !t_[punto].esSimbolo(".")) break;
            const std::size_t parte = siguienteSignificativo(t_, punto);
            if (parte >= hasta || !(t_[parte].es(TipoToken::Palabra) || t_[parte].es(TipoToken::Corchetes)))
                break;
            partes.push_back(parte);
            fin = parte + 1;
        }
        Pieza p;
        const std::size_t abre = siguienteSignificativo(t_, fin - 1);
        if (partes.size() == 1 && t_[i].es(TipoToken::Palabra) && abre < hasta && t_[abre].esSimbolo("(")) {
            const QString funcion = t_[i].texto.toLower();
            const std::size_t cierre = std::min(cierreParentesis(t_, abre), hasta);
            if (funcionesSinEquivalente().contains(funcion))
                formaNoAdmitida(t_[i].texto + QStringLiteral("()"));
            p.tokens.assign(t_.begin() + std::ptrdiff_t(i), t_.begin() + std::ptrdiff_t(abre) + 1);
            agregar(p.tokens, region(abre + 1, cierre));
            if (cierre < hasta) p.tokens.push_back(t_[cierre]);
            p.tipo = funcionesNumericas().contains(funcion) ? Tipo::Numero : Tipo::Otro;
            i = std::min(cierre + 1, hasta);
            return p;
        }
        p.tokens.assign(t_.begin() + std::ptrdiff_t(i), t_.begin() + std::ptrdiff_t(fin));
        i = fin;
        if (partes.size() == 1 && (t_[partes[0]].esPalabra("true") || t_[partes[0]].esPalabra("false"))) {
            p.tipo = Tipo::Numero;
            return p;
        }
        p.tipo = Tipo::Columna;
        p.columna = t_[partes.back()].nombre();
        if (partes.size() >= 2) p.tabla = t_[partes[partes.size() - 2]].nombre();
        return p;
    }

    // A chain as Jet types it: a date term added to numbers is a date, a date minus a date a number,
    // and a date anywhere else in arithmetic its serial number.
    Pieza combinar(std::vector<Elemento>& elementos) {
        if (elementos.size() == 1 && elementos[0].prefijo.empty()) {
            Pieza p = std::move(elementos[0].atomo);
            p.operando = true;
            return p;
        }
        bool fecha = false, textoSumado = false;
        for (std::size_t k = 0; k < elementos.size(); ++k) {
            Pieza& a = elementos[k].atomo;
            resolver(a);
            fecha = fecha || a.tipo == Tipo::Fecha;
            const bool suma = elementos[k].op == u"+" || (k > 0 && elementos[k - 1].op == u"+");
            textoSumado = textoSumado || (a.tipo == Tipo::Texto && suma);
        }
        if (textoSumado && fecha) formaNoAdmitida(QStringLiteral("+ entre un texto y una fecha"));
        if (textoSumado) return sumasConTexto(elementos);
        Pieza r;
        r.operando = true;
        r.tipo = Tipo::Numero;
        int fechas = 0;
        for (std::size_t k = 0; k < elementos.size(); ++k) {
            Elemento& e = elementos[k];
            const QString antes = k > 0 ? elementos[k - 1].op : QStringLiteral("+");
            const bool aditivo =
                (antes == u"+" || antes == u"-") && (e.op.isEmpty() || e.op == u"+" || e.op == u"-");
            if (e.atomo.tipo == Tipo::Fecha) {
                if (aditivo && !e.negado) fechas += antes == u"-" ? -1 : 1;
                e.atomo.tokens = serieDe(e.atomo);
            } else if (e.atomo.tipo == Tipo::Booleano) {
                e.atomo.tokens = comoJet(std::move(e.atomo.tokens));
            }
            agregar(r.tokens, std::move(e.prefijo));
            agregar(r.tokens, std::move(e.atomo.tokens));
            agregar(r.tokens, std::move(e.operador));
        }
        if (fecha && fechas >= 1) {
            r.tipo = Tipo::Fecha;
            r.serie = envolver({simbolo("(")}, r.tokens, ")");
            r.tokens = llamada("jet_fecha", std::move(r.tokens));
        }
        return r;
    }

    // Jet's + with a text joins two texts and adds a text that shows a number to a number: each such
    // sum goes through jet_mas, terms taken from the left as + and - bind.
    Pieza sumasConTexto(std::vector<Elemento>& elementos) {
        Pieza r;
        r.operando = true;
        bool primero = true, textoAcumulado = false, textoTermino = false;
        QString op; // the operator before the term being read
        Tokens separador, termino;
        std::size_t atomos = 0;
        for (Elemento& e : elementos) {
            if (e.atomo.tipo == Tipo::Booleano) e.atomo.tokens = comoJet(std::move(e.atomo.tokens));
            textoTermino = atomos++ == 0 && e.prefijo.empty() && e.atomo.tipo == Tipo::Texto;
            agregar(termino, std::move(e.prefijo));
            agregar(termino, std::move(e.atomo.tokens));
            if (!e.op.isEmpty() && e.op != u"+" && e.op != u"-") {
                agregar(termino, std::move(e.operador));
                continue;
            }
            if (primero) {
                r.tokens = std::move(termino);
                textoAcumulado = textoTermino;
            } else if (op == u"+" && (textoAcumulado || textoTermino)) {
                Tokens argumentos = std::move(r.tokens);
                argumentos.push_back(simbolo(","));
                agregar(argumentos, std::move(termino));
                r.tokens = llamada("jet_mas", std::move(argumentos));
                textoAcumulado = true;
            } else {
                agregar(r.tokens, std::move(separador));
                agregar(r.tokens, std::move(termino));
                textoAcumulado = false;
            }
            primero = false;
            termino.clear();
            atomos = 0;
            op = e.op;
            separador = std::move(e.operador);
        }
        return r;
    }

    // Operand, comparison, operand: a date next to a number compares as its serial number, and a
    // truth value as Jet's -1 or 0.
    void ajustarComparaciones(std::vector<Pieza>& piezas) {
        const auto vecino = [&](std::size_t k, int paso) -> Pieza* {
            for (std::ptrdiff_t j = std::ptrdiff_t(k) + paso; j >= 0 && j < std::ptrdiff_t(piezas.size());
                 j += paso) {
                Pieza& p = piezas[std::size_t(j)];
                if (esBlanco(p)) continue;
                return p.operando ? &p : nullptr;
            }
            return nullptr;
        };
        for (std::size_t k = 0; k < piezas.size(); ++k) {
            if (piezas[k].operando || piezas[k].tokens.size() != 1 || !piezas[k].tokens[0].esComparacion())
                continue;
            Pieza* a = vecino(k, -1);
            Pieza* b = vecino(k, 1);
            if (!a || !b) continue;
            ajustarLado(*a, *b);
            ajustarLado(*b, *a);
        }
    }

    void ajustarLado(Pieza& lado, Pieza& otro) {
        if (lado.tipo == Tipo::Booleano) {
            lado.tokens = comoJet(std::move(lado.tokens));
            lado.tipo = Tipo::Numero;
            return;
        }
        const bool numero = otro.tipo == Tipo::Numero || otro.tipo == Tipo::Booleano;
        if (!numero) return;
        resolver(lado);
        if (lado.tipo != Tipo::Fecha) return;
        lado.tokens = serieDe(lado);
        lado.tipo = Tipo::Numero;
    }

    void resolver(Pieza& p) {
        if (p.tipo != Tipo::Columna) return;
        switch (claseDe(p.tabla, p.columna)) {
        case ClaseColumna::Fecha:
            p.tipo = Tipo::Fecha;
            break;
        case ClaseColumna::Texto:
            p.tipo = Tipo::Texto;
            break;
        default:
            p.tipo = Tipo::Otro;
        }
    }

    // An unqualified name is the column of the first table of the statement that has it.
    ClaseColumna claseDe(const QString& tabla, const QString& columna) {
        if (!clase_) return ClaseColumna::Otra;
        const QString clave = tabla.toLower() + u'\n' + columna.toLower();
        if (const auto it = clases_.constFind(clave); it != clases_.constEnd()) return *it;
        leerTablas();
        ClaseColumna clase = ClaseColumna::Otra;
        if (!tabla.isEmpty()) {
            clase = clase_(alias_.value(tabla.toLower(), tabla), columna);
        } else {
            for (const QString& t : std::as_const(tablas_))
                if ((clase = clase_(t, columna)) != ClaseColumna::Otra) break;
        }
        clases_.insert(clave, clase);
        return clase;
    }

    // The tables the statement names, and the aliases it gives them.
    void leerTablas() {
        if (std::exchange(tablasLeidas_, true)) return;
        for (std::size_t j = 0; j < t_.size(); ++j) {
            const Token& k = t_[j];
            const bool lista = k.esPalabra("from");
            if (!(lista || k.esPalabra("join") || k.esPalabra("update") || k.esPalabra("into"))) continue;
            for (std::size_t n = siguienteSignificativo(t_, j); n < t_.size();) {
                if (!(t_[n].es(TipoToken::Palabra) || t_[n].es(TipoToken::Corchetes)) ||
                    esPalabraClave(t_[n]))
                    break;
                const QString tabla = t_[n].nombre();
                tablas_ << tabla;
                n = siguienteSignificativo(t_, n);
                if (n < t_.size() && t_[n].esPalabra("as")) n = siguienteSignificativo(t_, n);
                if (n < t_.size() && (t_[n].es(TipoToken::Corchetes) ||
                                      (t_[n].es(TipoToken::Palabra) && !esPalabraClave(t_[n])))) {
                    alias_.insert(t_[n].nombre().toLower(), tabla);
                    n = siguienteSignificativo(t_, n);
                }
                if (!lista || n >= t_.size() || !t_[n].esSimbolo(",")) break;
                n = siguienteSignificativo(t_, n);
            }
        }
    }
};

// --- select-list items that are truth values ---

std::pair<std::size_t, std::size_t> sinParentesisExteriores(const Tokens& t, std::size_t desde,
                                                            std::size_t hasta) {
    for (;;) {
        const std::size_t a = siguienteSignificativo(t, desde - 1);
        const std::size_t b = anteriorSignificativo(t, hasta);
        if (a >= hasta || b >= hasta || b == hasta || !t[a].esSimbolo("(") || cierreParentesis(t, a) != b)
            return {desde, hasta};
        desde = a + 1;
        hasta = b;
    }
}

void valoresDeVerdadEnListas(Tokens& t) {
    for (std::size_t i = t.size(); i-- > 0;) {
        if (!t[i].esPalabra("select")) continue;
        const auto [desde, hasta] = listaDeSeleccion(t, i);
        const auto items = itemsDeLista(t, desde, hasta);
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            const std::size_t fin = finDeExpresion(t, it->first, it->second);
            const auto [a, b] = sinParentesisExteriores(t, it->first, fin);
            if (a >= b || !esCondicion(t, a, b)) continue;
            const std::size_t primero = siguienteSignificativo(t, it->first - 1);
            const std::size_t ultimo = anteriorSignificativo(t, fin) + 1;
            t.insert(t.begin() + std::ptrdiff_t(ultimo), {simbolo(")"), simbolo(")")});
            t.insert(t.begin() + std::ptrdiff_t(primero),
                     {simbolo("("), {TipoToken::Operador, QStringLiteral("-")}, simbolo("(")});
        }
    }
}

// --- scalar sub-selects ---

// Whether the parenthesis at `abre`, which opens a SELECT, stands for a value.
bool esSubconsultaEscalar(const Tokens& t, std::size_t abre) {
    const std::size_t antes = anteriorSignificativo(t, abre);
    if (antes == abre) return false;
    const Token& k = t[antes];
    if (k.es(TipoToken::Operador) || k.esSimbolo("(")) return true;
    if (k.esSimbolo(",")) {
        int nivel = 0;
        for (std::size_t j = antes; j-- > 0;) {
            if (t[j].esSimbolo(")")) ++nivel;
            if (t[j].esSimbolo("(") && --nivel < 0) return true;
            if (nivel == 0 && (t[j].esPalabra("from") || t[j].esPalabra("join"))) return false;
            if (nivel == 0 && (t[j].esPalabra("select") || t[j].esPalabra("set") || t[j].esPalabra("by")))
                return true;
        }
        return false;
    }
    for (const char* p : {"select", "where", "and", "or", "not", "then", "else", "when", "set", "by", "on",
                          "having", "between", "like", "case"})
        if (k.esPalabra(p)) return true;
    return false;
}

// A select list of an aggregate or of several columns, or a query that groups: never several rows
// of one value.
bool agrupaOVariasColumnas(const Tokens& t, std::size_t desde, std::size_t hasta, std::size_t cierre) {
    int nivel = 0;
    for (std::size_t j = desde; j < cierre; ++j) {
        if (t[j].esSimbolo("(")) ++nivel;
        if (t[j].esSimbolo(")")) --nivel;
        if (j < hasta) {
            if (nivel == 0 && t[j].esSimbolo(",")) return true;
            if (t[j].es(TipoToken::Palabra) && agregados().contains(t[j].texto.toLower())) return true;
        } else if (nivel == 0 &&
                   (t[j].esPalabra("group") || t[j].esPalabra("union") || t[j].esPalabra("having"))) {
            return true;
        }
    }
    return false;
}

// Where a sub-select's own ORDER BY starts, or its closing parenthesis.
std::size_t antesDeOrden(const Tokens& t, std::size_t desde, std::size_t cierre) {
    int nivel = 0;
    for (std::size_t j = desde; j < cierre; ++j) {
        if (t[j].esSimbolo("(")) ++nivel;
        if (t[j].esSimbolo(")")) --nivel;
        if (nivel == 0 && t[j].esPalabra("order")) return j;
    }
    return cierre;
}

// A sub-select of one value whose item can give several rows fails on the second one, as Jet does.
// Its rows form one group that jet_uno lets through only when it holds one row at most: the item
// stays a column, so it keeps the column's affinity and collation (a yes/no column compares with
// numbers as stored). A DISTINCT item counts distinct values: it passes through jet_unico instead.
void protegerSubconsultas(Tokens& t) {
    for (std::size_t i = t.size(); i-- > 0;) {
        if (!t[i].esSimbolo("(")) continue;
        const std::size_t select = siguienteSignificativo(t, i);
        if (select >= t.size() || !t[select].esPalabra("select") || !esSubconsultaEscalar(t, i)) continue;
        const std::size_t cierre = cierreParentesis(t, i);
        const std::size_t primero = siguienteSignificativo(t, select);
        if (primero < t.size() && t[primero].esPalabra("top")) continue;
        auto [desde, hasta] = listaDeSeleccion(t, select);
        if (hasta >= cierre || !t[hasta].esPalabra("from")) continue;
        if (agrupaOVariasColumnas(t, desde, hasta, cierre)) continue;
        const bool distinto = primero < t.size() && t[primero].esPalabra("distinct");
        if (!distinto) {
            const Tokens guardia{{TipoToken::Espacio, QStringLiteral(" ")},
                                 palabra("GROUP"),
                                 {TipoToken::Espacio, QStringLiteral(" ")},
                                 palabra("BY"),
                                 {TipoToken::Espacio, QStringLiteral(" ")},
                                 palabra("NULL"),
                                 {TipoToken::Espacio, QStringLiteral(" ")},
                                 palabra("HAVING"),
                                 {TipoToken::Espacio, QStringLiteral(" ")},
                                 palabra("jet_uno"),
                                 simbolo("("),
                                 palabra("count"),
                                 simbolo("("),
                                 simbolo("*"),
                                 simbolo(")"),
                                 simbolo(")"),
                                 {TipoToken::Espacio, QStringLiteral(" ")}};
            const std::size_t donde = antesDeOrden(t, hasta, cierre);
            t.insert(t.begin() + std::ptrdiff_t(donde), guardia.begin(), guardia.end());
            continue;
        }
        desde = primero + 1;
        const std::size_t fin = finDeExpresion(t, desde, hasta);
        const std::size_t ultimo = anteriorSignificativo(t, fin) + 1;
        const std::size_t inicio = siguienteSignificativo(t, desde - 1);
        t.insert(t.begin() + std::ptrdiff_t(ultimo), simbolo(")"));
        Tokens abre{palabra("jet_unico"), simbolo("(")};
        if (distinto)
            abre.insert(abre.end(), {palabra("DISTINCT"), {TipoToken::Espacio, QStringLiteral(" ")}});
        t.insert(t.begin() + std::ptrdiff_t(inicio), abre.begin(), abre.end());
        if (distinto) t.erase(t.begin() + std::ptrdiff_t(primero));
    }
}

} // namespace

void darValoresJet(std::vector<Token>& t, const ClaseDeColumna& clase) {
    Tokens nuevos = Tipador(t, clase).region(0, t.size());
    valoresDeVerdadEnListas(nuevos);
    protegerSubconsultas(nuevos);
    t = std::move(nuevos);
}

} // namespace platform::db
