#include "platform/db/traductor_sqlserver.h"

#include "platform/db/tokenizador.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <vector>

namespace platform::db {

namespace {

const QSet<QString>& palabrasClave() {
    static const QSet<QString> claves{
        "select",   "from",   "where",   "and",   "or",     "not",   "null",   "is",   "in",
        "exists",   "like",   "between", "as",    "on",     "join",  "inner",  "left", "right",
        "outer",    "full",   "cross",   "group", "by",     "order", "having", "asc",  "desc",
        "distinct", "all",    "union",   "case",  "when",   "then",  "else",   "end",  "insert",
        "into",     "values", "update",  "set",   "delete", "top",   "any",    "some", "escape"};
    return claves;
}

// Functions of the dialect whose PostgreSQL counterpart has another name or lives in the
// compatibility schema.
QString funcionPostgres(const QString& nombre) {
    static const QHash<QString, QString> mapa{{"isnull", "coalesce"},
                                              {"format", "orbelia.formato"},
                                              {"datediff", "orbelia.datediff"},
                                              {"year", "orbelia.anio"},
                                              {"month", "orbelia.mes"},
                                              {"day", "orbelia.dia"},
                                              {"object_id", "orbelia.object_id"},
                                              {"isdate", "orbelia.isdate"},
                                              {"len", "length"}};
    const QString clave = nombre.toLower();
    return mapa.value(clave, clave);
}

QString vistaCatalogo(const QString& esquema, const QString& vista) {
    const QString e = esquema.toLower(), v = vista.toLower();
    if (e == QLatin1String("information_schema") &&
        (v == QLatin1String("columns") || v == QLatin1String("tables")))
        return QStringLiteral("orbelia.") + v;
    if (e == QLatin1String("sys") && v == QLatin1String("default_constraints"))
        return QStringLiteral("orbelia.default_constraints");
    if (e == QLatin1String("sys") && v == QLatin1String("columns"))
        return QStringLiteral("orbelia.sys_columns");
    return {};
}

bool esNombre(const Token& t) {
    return t.es(TipoToken::Palabra) || t.es(TipoToken::Corchetes);
}

// A LIKE pattern of the dialect as a PostgreSQL pattern: the one-character classes [%], [_], [[]
// become escaped characters and a backslash, PostgreSQL's escape, matches itself.
QString patronPostgres(const QString& literal) {
    QString salida;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        const QChar c = literal[i];
        if (c == u'[' && i + 2 < literal.size() && literal[i + 2] == u']') {
            const QChar dentro = literal[i + 1];
            if (dentro == u'%' || dentro == u'_' || dentro == u'\\') salida += u'\\';
            salida += dentro;
            i += 2;
        } else if (c == u'\\') {
            salida += QStringLiteral("\\\\");
        } else {
            salida += c;
        }
    }
    return salida;
}

// --- the type of a CASE ---

bool esPalabraSola(const Token& t, const char* palabra) {
    return t.es(TipoToken::Palabra) && t.esPalabra(palabra);
}

// '' or the text of a number, which SQL Server turns into the number a CASE gives.
bool esLiteralConvertible(const std::vector<Token>& t, std::size_t desde, std::size_t hasta) {
    const std::size_t i = siguienteSignificativo(t, desde - 1);
    if (i >= hasta || !t[i].es(TipoToken::Texto) || siguienteSignificativo(t, i) < hasta) return false;
    const QString dentro = t[i].texto.mid(1, t[i].texto.size() - 2).trimmed();
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return dentro.isEmpty() || numero.match(dentro).hasMatch();
}

// A result that is not a constant: a column, a call or a sub-query, whose type the CASE takes.
bool daTipo(const std::vector<Token>& t, std::size_t desde, std::size_t hasta) {
    bool nombre = false;
    for (std::size_t i = desde; i < hasta; ++i) {
        if (t[i].es(TipoToken::Parametro)) return false; // copied, it would shift the $n numbers
        const bool prefijoUnicode = t[i].esPalabra("n") && i + 1 < hasta && t[i + 1].es(TipoToken::Texto);
        if ((t[i].es(TipoToken::Palabra) && !t[i].esPalabra("null") && !prefijoUnicode) ||
            t[i].es(TipoToken::Corchetes))
            nombre = true;
    }
    return nombre;
}

// SQL Server gives a CASE the type of highest precedence among its results, so '' next to a number
// column is 0; PostgreSQL would read '' as a number and fail. Each such text literal among the
// results is wrapped so that it takes the type of the first result that is not a constant.
void tiparCaso(std::vector<Token>& t, std::size_t caso) {
    std::vector<std::pair<std::size_t, std::size_t>> resultados;
    std::size_t inicio = 0;
    int parentesis = 0, anidados = 0;
    for (std::size_t i = caso + 1; i < t.size(); ++i) {
        if (t[i].esSimbolo("(")) ++parentesis;
        if (t[i].esSimbolo(")") && --parentesis < 0) return;
        if (parentesis > 0) continue;
        if (esPalabraSola(t[i], "case")) ++anidados;
        if (esPalabraSola(t[i], "end") && anidados > 0) {
            --anidados;
            continue;
        }
        if (anidados > 0) continue;
        const bool corte =
            esPalabraSola(t[i], "when") || esPalabraSola(t[i], "else") || esPalabraSola(t[i], "end");
        if (corte && inicio > 0) {
            resultados.push_back({inicio, i});
            inicio = 0;
        }
        if (esPalabraSola(t[i], "then") || esPalabraSola(t[i], "else")) inicio = i + 1;
        if (esPalabraSola(t[i], "end")) break;
    }
    const auto modelo = std::find_if(resultados.begin(), resultados.end(),
                                     [&](const auto& r) { return daTipo(t, r.first, r.second); });
    if (modelo == resultados.end()) return;
    std::size_t desde = modelo->first, hasta = modelo->second;
    while (desde < hasta && t[desde].es(TipoToken::Espacio))
        ++desde;
    while (hasta > desde && t[hasta - 1].es(TipoToken::Espacio))
        --hasta;
    const std::vector<Token> tipo(t.begin() + static_cast<long>(desde), t.begin() + static_cast<long>(hasta));
    for (auto r = resultados.rbegin(); r != resultados.rend(); ++r) {
        if (!esLiteralConvertible(t, r->first, r->second)) continue;
        const std::size_t i = siguienteSignificativo(t, r->first - 1);
        std::vector<Token> envuelto{{TipoToken::Palabra, QStringLiteral("orbelia.literal_como")},
                                    {TipoToken::Puntuacion, QStringLiteral("(")},
                                    t[i],
                                    {TipoToken::Puntuacion, QStringLiteral(",")},
                                    {TipoToken::Espacio, QStringLiteral(" ")}};
        envuelto.insert(envuelto.end(), tipo.begin(), tipo.end());
        envuelto.push_back({TipoToken::Puntuacion, QStringLiteral(")")});
        t.erase(t.begin() + static_cast<long>(i));
        t.insert(t.begin() + static_cast<long>(i), envuelto.begin(), envuelto.end());
    }
}

// Inner CASEs first, so that an outer one copies them already typed.
std::vector<Token> tiparCasos(std::vector<Token> t) {
    for (std::size_t i = t.size(); i-- > 0;)
        if (esPalabraSola(t[i], "case")) tiparCaso(t, i);
    return t;
}

// One query level (the whole text, or one parenthesis): what must be added where it ends.
struct Nivel {
    QString limite;       // from TOP n
    bool enOrden = false; // inside the ORDER BY list
    bool itemDescendente = false;
};

class Traductor {
public:
    Traductor(const QString& sql, const QString& clave) : t_(tiparCasos(tokenizar(sql))), clave_(clave) {}

    QString traducir() {
        niveles_.push_back({});
        for (i_ = 0; i_ < t_.size(); ++i_)
            traducirToken();
        cerrarNivel();
        return salida_;
    }

private:
    const Token& tok() const { return t_[i_]; }
    std::size_t siguiente() const { return siguienteSignificativo(t_, i_); }
    bool siguienteEs(const char* simbolo) const {
        const std::size_t j = siguiente();
        return j < t_.size() && t_[j].esSimbolo(simbolo);
    }

    void traducirToken() {
        const Token& t = tok();
        if (!t.es(TipoToken::Espacio) && clavePendiente_ && !t.esPalabra("top")) {
            salida_ += identificador(clave_) + QStringLiteral(" AS \"__identidad\", ");
            clavePendiente_ = false;
        }
        switch (t.tipo) {
        case TipoToken::Palabra:
            return palabra();
        case TipoToken::Corchetes:
        case TipoToken::TextoDoble:
            return nombreCitado(t);
        case TipoToken::Texto:
            return texto();
        case TipoToken::Parametro:
            return parametro();
        case TipoToken::Puntuacion:
            return puntuacion();
        default:
            salida_ += t.texto;
        }
    }

    void nombreCitado(const Token& t) {
        QString n = t.nombre();
        if (t.es(TipoToken::TextoDoble))
            n = n.mid(1, n.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        salida_ += identificador(n);
    }

    void texto() { salida_ += enPatron_ ? patronPostgres(tok().texto) : tok().texto; }

    // A bound pattern is converted on the server as a literal one is here.
    void parametro() {
        const QString valor = QStringLiteral("$%1").arg(++parametros_);
        if (!enPatron_) {
            salida_ += valor;
            return;
        }
        salida_ += QStringLiteral("replace(regexp_replace(replace(%1::text, '\\', '\\\\'), "
                                  "'\\[([%_])\\]', '\\\\\\1', 'g'), '[[]', '[')")
                       .arg(valor);
    }

    void puntuacion() {
        const Token& t = tok();
        if (t.esSimbolo("(")) {
            salida_ += t.texto;
            niveles_.push_back({});
            return;
        }
        if (t.esSimbolo(")") && niveles_.size() > 1) {
            cerrarNivel();
            niveles_.pop_back();
            salida_ += t.texto;
            return;
        }
        if (t.esSimbolo(",") && niveles_.back().enOrden) {
            cerrarItemOrden();
            salida_ += t.texto;
            return;
        }
        if (t.esSimbolo(";")) cerrarNivel();
        salida_ += t.texto;
    }

    void palabra() {
        const Token& t = tok();
        const QString bajo = t.texto.toLower();
        if (bajo == QLatin1String("n") && i_ + 1 < t_.size() && t_[i_ + 1].es(TipoToken::Texto)) return;
        if (siguienteEs(".")) {
            const std::size_t j = siguienteSignificativo(t_, siguiente());
            if (j < t_.size() && esNombre(t_[j])) {
                if (const QString vista = vistaCatalogo(t.texto, t_[j].nombre()); !vista.isEmpty()) {
                    salida_ += vista;
                    i_ = j;
                    return;
                }
            }
        }
        const bool funcion = siguienteEs("(");
        if (palabrasClave().contains(bajo) &&
            !(funcion && (bajo == QLatin1String("left") || bajo == QLatin1String("right"))))
            return palabraClave(bajo);
        if (funcion) return llamada(bajo);
        if (bajo == QLatin1String("true") || bajo == QLatin1String("false")) {
            salida_ += bajo == QLatin1String("true") ? QStringLiteral("-1") : QStringLiteral("0");
            return;
        }
        salida_ += identificador(t.texto);
    }

    void palabraClave(const QString& bajo) {
        Nivel& nivel = niveles_.back();
        enPatron_ = false;
        if (bajo == QLatin1String("top")) return top();
        if (bajo == QLatin1String("like")) {
            salida_ += QStringLiteral("ILIKE");
            enPatron_ = true;
            return;
        }
        if (bajo == QLatin1String("select") && niveles_.size() == 1 && !clave_.isEmpty() &&
            !claveInsertada_) {
            claveInsertada_ = clavePendiente_ = true;
        }
        if (bajo == QLatin1String("order") && siguiente() < t_.size() && t_[siguiente()].esPalabra("by")) {
            nivel.enOrden = true;
            nivel.itemDescendente = false;
        }
        if (bajo == QLatin1String("desc")) nivel.itemDescendente = true;
        salida_ += bajo.toUpper();
        if (bajo == QLatin1String("and") || bajo == QLatin1String("or")) enPatron_ = false;
    }

    void top() {
        std::size_t j = siguiente();
        const bool entreParentesis = j < t_.size() && t_[j].esSimbolo("(");
        if (entreParentesis) j = siguienteSignificativo(t_, j);
        if (j >= t_.size()) return;
        niveles_.back().limite = t_[j].texto;
        if (entreParentesis) j = siguienteSignificativo(t_, j);
        i_ = j;
        if (i_ + 1 < t_.size() && t_[i_ + 1].es(TipoToken::Espacio))
            ++i_; // one blank stays, the one before TOP
    }

    void llamada(const QString& bajo) {
        salida_ += funcionPostgres(bajo);
        if (bajo != QLatin1String("datediff")) return;
        // datediff(yyyy, a, b): the unit is a bare word, passed on as text
        const std::size_t abre = siguiente();
        const std::size_t unidad = siguienteSignificativo(t_, abre);
        if (unidad >= t_.size() || !t_[unidad].es(TipoToken::Palabra)) return;
        for (std::size_t k = i_ + 1; k < abre; ++k)
            salida_ += t_[k].texto;
        salida_ += u'(';
        niveles_.push_back({});
        for (std::size_t k = abre + 1; k < unidad; ++k)
            salida_ += t_[k].texto;
        salida_ += u'\'' + t_[unidad].texto.toLower() + u'\'';
        i_ = unidad;
    }

    void cerrarItemOrden() {
        Nivel& nivel = niveles_.back();
        salida_ += nivel.itemDescendente ? QStringLiteral(" NULLS LAST") : QStringLiteral(" NULLS FIRST");
        nivel.itemDescendente = false;
    }

    void cerrarNivel() {
        Nivel& nivel = niveles_.back();
        if (nivel.enOrden) cerrarItemOrden();
        nivel.enOrden = false;
        if (!nivel.limite.isEmpty()) salida_ += QStringLiteral(" LIMIT ") + nivel.limite;
        nivel.limite.clear();
        enPatron_ = false;
    }

    std::vector<Token> t_;
    QString clave_;
    std::size_t i_ = 0;
    std::vector<Nivel> niveles_;
    QString salida_;
    int parametros_ = 0;
    bool enPatron_ = false;
    bool clavePendiente_ = false;
    bool claveInsertada_ = false;
};

// The significant tokens of a statement, without blanks.
std::vector<Token> significativos(const QString& sql) {
    std::vector<Token> salida;
    for (Token& t : tokenizar(sql))
        if (!t.es(TipoToken::Espacio)) salida.push_back(std::move(t));
    return salida;
}

bool esAgregado(const Token& t) {
    for (const char* f : {"count", "sum", "avg", "min", "max"})
        if (t.esPalabra(f)) return true;
    return false;
}

// A cursor over significant tokens for the schema statements.
class Lector {
public:
    explicit Lector(const QString& sql) : t_(significativos(sql)) {}
    bool fin() const { return i_ >= t_.size(); }
    const Token& actual() const {
        static const Token vacio{TipoToken::Espacio, {}};
        return fin() ? vacio : t_[i_];
    }
    bool acepta(const char* palabra) {
        if (fin() || !(actual().esPalabra(palabra) || actual().esSimbolo(palabra))) return false;
        ++i_;
        return true;
    }
    bool aceptaSecuencia(std::initializer_list<const char*> palabras) {
        const std::size_t inicio = i_;
        for (const char* p : palabras)
            if (!acepta(p)) {
                i_ = inicio;
                return false;
            }
        return true;
    }
    QString nombre() {
        if (fin() || !esNombre(actual())) return {};
        QString n = t_[i_++].nombre();
        while (acepta(".") && !fin())
            n = t_[i_++].nombre(); // dbo.Tabla
        return n;
    }
    Token tomar() { return fin() ? Token{TipoToken::Espacio, {}} : t_[i_++]; }

private:
    std::vector<Token> t_;
    std::size_t i_ = 0;
};

std::optional<Valor> leerLiteral(Lector& l) {
    bool negativo = l.acepta("-");
    if (l.acepta("(")) {
        auto v = leerLiteral(l);
        l.acepta(")");
        return v;
    }
    const Token t = l.tomar();
    if (t.es(TipoToken::Numero)) {
        bool entero = false;
        const qlonglong n = t.texto.toLongLong(&entero);
        if (entero) return Valor(negativo ? -n : n);
        return Valor(negativo ? -t.texto.toDouble() : t.texto.toDouble());
    }
    if (t.es(TipoToken::Texto))
        return Valor(t.texto.mid(1, t.texto.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'")));
    if (t.esPalabra("null")) return Valor();
    return std::nullopt;
}

// A column type of the dialect, with its size for nvarchar(n).
std::optional<TipoColumna> leerTipo(Lector& l, int& tamano) {
    static const QHash<QString, TipoColumna> tipos{{"bit", TipoColumna::Boolean},
                                                   {"smallint", TipoColumna::SmallInt},
                                                   {"tinyint", TipoColumna::UnsignedTinyInt},
                                                   {"int", TipoColumna::Integer},
                                                   {"integer", TipoColumna::Integer},
                                                   {"real", TipoColumna::Single},
                                                   {"float", TipoColumna::Double},
                                                   {"money", TipoColumna::Currency},
                                                   {"datetime", TipoColumna::Date},
                                                   {"nvarchar", TipoColumna::VarWChar},
                                                   {"varchar", TipoColumna::VarWChar},
                                                   {"nchar", TipoColumna::VarWChar},
                                                   {"ntext", TipoColumna::LongVarWChar},
                                                   {"text", TipoColumna::LongVarWChar},
                                                   {"image", TipoColumna::LongVarBinary},
                                                   {"varbinary", TipoColumna::LongVarBinary}};
    const QString nombre = l.nombre().toLower();
    const auto it = tipos.find(nombre);
    if (it == tipos.end()) return std::nullopt;
    tamano = 0;
    if (l.acepta("(")) {
        const Token n = l.tomar();
        tamano = n.esPalabra("max") ? 0 : n.texto.toInt();
        l.acepta(")");
        if (*it == TipoColumna::VarWChar && n.esPalabra("max")) return TipoColumna::LongVarWChar;
    }
    if (*it == TipoColumna::VarWChar && tamano == 0) tamano = 1;
    return *it;
}

// What follows the type: IDENTITY, PRIMARY KEY, [NOT] NULL, DEFAULT v, in any order.
bool leerAtributos(Lector& l, DefinicionColumna& c, bool& clavePrimaria) {
    while (!l.fin() && !l.actual().esSimbolo(",") && !l.actual().esSimbolo(")")) {
        if (l.acepta("identity")) {
            c.autoincremento = true;
            if (l.acepta("(")) {
                while (!l.fin() && !l.acepta(")"))
                    l.tomar();
            }
        } else if (l.aceptaSecuencia({"primary", "key"})) {
            clavePrimaria = true;
            l.acepta("clustered");
        } else if (l.aceptaSecuencia({"not", "null"})) {
            c.nulable = false;
        } else if (l.acepta("null")) {
            c.nulable = true;
        } else if (l.acepta("default")) {
            c.defecto = leerLiteral(l);
            if (!c.defecto) return false;
        } else {
            return false;
        }
    }
    return true;
}

std::optional<DefinicionColumna> leerColumna(Lector& l, bool& clavePrimaria) {
    DefinicionColumna c;
    c.nombre = l.nombre();
    if (c.nombre.isEmpty()) return std::nullopt;
    const auto tipo = leerTipo(l, c.tamano);
    if (!tipo) return std::nullopt;
    c.tipo = *tipo;
    if (!leerAtributos(l, c, clavePrimaria)) return std::nullopt;
    return c;
}

std::optional<OrdenEsquema> crearTabla(Lector& l) {
    OrdenCrearTabla orden;
    orden.tabla.nombre = l.nombre();
    if (orden.tabla.nombre.isEmpty() || !l.acepta("(")) return std::nullopt;
    do {
        bool clave = false;
        auto c = leerColumna(l, clave);
        if (!c) return std::nullopt;
        if (clave && !c->autoincremento)
            orden.tabla.indices.push_back({QStringLiteral("PrimaryKey"), c->nombre, true});
        orden.tabla.columnas.push_back(*c);
    } while (l.acepta(","));
    if (!l.acepta(")")) return std::nullopt;
    return orden;
}

std::optional<OrdenEsquema> crearIndice(Lector& l, bool unico) {
    if (!l.acepta("clustered")) l.acepta("nonclustered");
    if (!l.acepta("index")) return std::nullopt;
    OrdenCrearIndice orden;
    orden.indice.nombre = l.nombre();
    orden.indice.unico = unico;
    if (!l.acepta("on")) return std::nullopt;
    orden.tabla = l.nombre();
    if (!l.acepta("(")) return std::nullopt;
    orden.indice.columna = l.nombre();
    if (!l.acepta(")") || orden.tabla.isEmpty() || orden.indice.columna.isEmpty()) return std::nullopt;
    return orden;
}

std::optional<OrdenEsquema> alterarTabla(Lector& l) {
    const QString tabla = l.nombre();
    if (tabla.isEmpty()) return std::nullopt;
    if (l.acepta("add")) {
        if (l.actual().esPalabra("constraint")) return std::nullopt;
        l.acepta("column");
        bool clave = false;
        auto c = leerColumna(l, clave);
        if (!c || clave) return std::nullopt;
        return OrdenAgregarColumna{tabla, *c};
    }
    if (l.aceptaSecuencia({"alter", "column"})) {
        OrdenCambiarColumna orden{tabla, l.nombre(), TipoColumna::Integer, 0};
        const auto tipo = leerTipo(l, orden.tamano);
        if (!tipo) return std::nullopt;
        orden.tipo = *tipo;
        l.acepta("null");
        return orden;
    }
    if (l.aceptaSecuencia({"drop", "column"})) return OrdenEliminarColumna{tabla, l.nombre()};
    return std::nullopt;
}

// Splits a statement body into statements: at `;` and where a new statement begins at depth 0
// ("ALTER TABLE t ALTER COLUMN" and "ALTER TABLE t DROP COLUMN" stay one statement).
QStringList dividirSentencias(const std::vector<Token>& t, std::size_t desde, std::size_t hasta) {
    QStringList salida;
    QString actual;
    int nivel = 0;
    const auto empieza = [&](std::size_t i) {
        const Token& k = t[i];
        const std::size_t j = siguienteSignificativo(t, i);
        const bool columna = j < hasta && t[j].esPalabra("column");
        if (k.esPalabra("alter")) return !columna;
        if (k.esPalabra("drop")) return j < hasta && (t[j].esPalabra("table") || t[j].esPalabra("index"));
        return k.esPalabra("create") || k.esPalabra("update") || k.esPalabra("insert") ||
               k.esPalabra("delete");
    };
    const auto cortar = [&] {
        if (!actual.trimmed().isEmpty()) salida << actual.trimmed();
        actual.clear();
    };
    for (std::size_t i = desde; i < hasta; ++i) {
        if (t[i].esSimbolo("(")) ++nivel;
        if (t[i].esSimbolo(")")) --nivel;
        if (nivel == 0 && t[i].esSimbolo(";")) {
            cortar();
            continue;
        }
        if (nivel == 0 && t[i].es(TipoToken::Palabra) && empieza(i)) cortar();
        actual += t[i].texto;
    }
    cortar();
    return salida;
}

QString literalTexto(const QString& texto) {
    return u'\'' + QString(texto).replace(u'\'', QStringLiteral("''")) + u'\'';
}

} // namespace

QString identificador(const QString& nombre) {
    return u'"' + nombre.toLower().replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString literalPostgres(const Valor& valor) {
    switch (valor.tipo()) {
    case TipoValor::Nulo:
        return QStringLiteral("NULL");
    case TipoValor::Entero:
    case TipoValor::Doble:
        return valor.aTexto();
    case TipoValor::Bytes:
        return QStringLiteral("'\\x%1'::bytea").arg(QString::fromLatin1(valor.aBytes().toHex()));
    default:
        return literalTexto(valor.aTexto());
    }
}

QString traducirSqlServer(const QString& sql, const QString& claveIdentidad) {
    return Traductor(sql, claveIdentidad).traducir();
}

QString tablaUnica(const QString& sql) {
    const std::vector<Token> t = significativos(sql);
    if (t.empty() || !t[0].esPalabra("select")) return {};
    std::vector<bool> subconsulta; // per open parenthesis: does it hold a SELECT?
    std::size_t desde = 0;
    for (std::size_t i = 1; i < t.size() && desde == 0; ++i) {
        if (t[i].esSimbolo("(")) {
            subconsulta.push_back(i + 1 < t.size() && t[i + 1].esPalabra("select"));
        } else if (t[i].esSimbolo(")")) {
            if (!subconsulta.empty()) subconsulta.pop_back();
        } else if (subconsulta.empty() && (t[i].esPalabra("distinct") || t[i].esPalabra("into"))) {
            return {};
        } else if (esAgregado(t[i]) && i + 1 < t.size() && t[i + 1].esSimbolo("(") &&
                   std::find(subconsulta.begin(), subconsulta.end(), true) == subconsulta.end()) {
            return {};
        } else if (subconsulta.empty() && t[i].esPalabra("from")) {
            desde = i;
        }
    }
    if (desde == 0 || desde + 1 >= t.size() || !esNombre(t[desde + 1])) return {};
    int nivel = 0;
    for (std::size_t i = desde + 2; i < t.size(); ++i) {
        if (t[i].esSimbolo("(")) ++nivel;
        if (t[i].esSimbolo(")")) --nivel;
        if (nivel != 0) continue;
        if (i == desde + 2 && t[i].esSimbolo(".")) return {};
        for (const char* p : {",", "join", "group", "having", "union"})
            if (t[i].esPalabra(p) || t[i].esSimbolo(p)) return {};
    }
    return t[desde + 1].nombre();
}

std::optional<Condicional> analizarCondicional(const QString& sql) {
    const std::vector<Token> t = tokenizar(sql);
    std::size_t i = siguienteSignificativo(t, static_cast<std::size_t>(-1));
    if (i >= t.size() || !t[i].esPalabra("if")) return std::nullopt;
    Condicional c;
    i = siguienteSignificativo(t, i);
    if (i < t.size() && t[i].esPalabra("not")) {
        c.negado = true;
        i = siguienteSignificativo(t, i);
    }
    if (i >= t.size() || !t[i].esPalabra("exists")) return std::nullopt;
    const std::size_t abre = siguienteSignificativo(t, i);
    const std::size_t cierra = cierreParentesis(t, abre);
    if (abre >= t.size() || !t[abre].esSimbolo("(") || cierra >= t.size()) return std::nullopt;
    c.consulta = unir(
        std::vector<Token>(t.begin() + static_cast<long>(abre) + 1, t.begin() + static_cast<long>(cierra)));
    std::size_t inicio = siguienteSignificativo(t, cierra);
    std::size_t fin = t.size();
    if (inicio < t.size() && t[inicio].esPalabra("begin")) {
        ++inicio;
        while (fin > inicio && (t[fin - 1].es(TipoToken::Espacio) || t[fin - 1].esSimbolo(";")))
            --fin;
        if (fin == inicio || !t[fin - 1].esPalabra("end")) return std::nullopt;
        --fin;
    }
    c.cuerpo = dividirSentencias(t, inicio, fin);
    return c;
}

std::optional<OrdenEsquema> analizarEsquemaSqlServer(const QString& sql) {
    Lector l(sql);
    std::optional<OrdenEsquema> orden;
    if (l.aceptaSecuencia({"create", "table"}))
        orden = crearTabla(l);
    else if (l.aceptaSecuencia({"create", "unique"}))
        orden = crearIndice(l, true);
    else if (l.acepta("create"))
        orden = crearIndice(l, false);
    else if (l.aceptaSecuencia({"alter", "table"}))
        orden = alterarTabla(l);
    else if (l.aceptaSecuencia({"drop", "table"}))
        orden = OrdenEliminarTabla{l.nombre()};
    else if (l.aceptaSecuencia({"drop", "index"})) {
        // DROP INDEX tabla.indice or DROP INDEX indice ON tabla
        const Token primero = l.tomar();
        if (l.acepta("."))
            orden = OrdenEliminarIndice{primero.nombre(), l.tomar().nombre()};
        else if (l.acepta("on"))
            orden = OrdenEliminarIndice{l.nombre(), primero.nombre()};
    }
    l.acepta(";");
    if (!l.fin()) return std::nullopt;
    return orden;
}

std::optional<QString> traducirOrdenEspecial(const QString& sql) {
    Lector l(sql);
    if (l.aceptaSecuencia({"create", "database"})) {
        const QString base = l.nombre();
        if (base.isEmpty() || !l.fin()) return std::nullopt;
        return QStringLiteral("CREATE DATABASE ") + identificador(base);
    }
    if (l.aceptaSecuencia({"drop", "database"})) {
        const bool siExiste = l.aceptaSecuencia({"if", "exists"});
        const QString base = l.nombre();
        if (base.isEmpty() || !l.fin()) return std::nullopt;
        return QStringLiteral("DROP DATABASE %1%2")
            .arg(siExiste ? QStringLiteral("IF EXISTS ") : QString(), identificador(base));
    }
    if (!l.aceptaSecuencia({"alter", "table"})) return std::nullopt;
    const QString tabla = l.nombre();
    if (l.aceptaSecuencia({"drop", "constraint"})) {
        const QString nombre = l.nombre();
        if (!l.fin()) return std::nullopt;
        return QStringLiteral("SELECT orbelia.quitar_restriccion(%1, %2)")
            .arg(literalTexto(tabla), literalTexto(nombre));
    }
    if (!l.aceptaSecuencia({"add", "constraint"})) return std::nullopt;
    l.nombre(); // PostgreSQL keeps defaults unnamed; sys.default_constraints names them itself
    if (l.acepta("default")) {
        const auto valor = leerLiteral(l);
        if (!valor || !l.acepta("for")) return std::nullopt;
        const QString columna = l.nombre();
        if (!l.fin()) return std::nullopt;
        return QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 SET DEFAULT %3")
            .arg(identificador(tabla), identificador(columna), literalPostgres(*valor));
    }
    if (l.aceptaSecuencia({"primary", "key"})) {
        if (!l.acepta("clustered")) l.acepta("nonclustered");
        if (!l.acepta("(")) return std::nullopt;
        const QString columna = l.nombre();
        if (!l.acepta(")") || !l.fin()) return std::nullopt;
        return QStringLiteral("ALTER TABLE %1 ADD PRIMARY KEY (%2)")
            .arg(identificador(tabla), identificador(columna));
    }
    return std::nullopt;
}

} // namespace platform::db
