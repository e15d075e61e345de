#include "platform/db/orden_esquema.h"

#include "platform/db/formato_vb.h"
#include "platform/db/tokenizador.h"

namespace platform::db {

namespace {

struct TipoJet {
    const char* palabra;
    TipoColumna tipo;
    int tamano = 0;
    bool autoincremento = false;
};

// Jet DDL type words. INTEGER is the 32-bit type here, as Jet DDL has it.
const TipoJet kTiposJet[] = {
    {"text", TipoColumna::VarWChar, 255},
    {"varchar", TipoColumna::VarWChar, 255},
    {"char", TipoColumna::VarWChar, 255},
    {"memo", TipoColumna::LongVarWChar},
    {"longtext", TipoColumna::LongVarWChar},
    {"smallint", TipoColumna::SmallInt},
    {"short", TipoColumna::SmallInt},
    {"integer2", TipoColumna::SmallInt},
    {"integer", TipoColumna::Integer},
    {"long", TipoColumna::Integer},
    {"int", TipoColumna::Integer},
    {"integer4", TipoColumna::Integer},
    {"counter", TipoColumna::Integer, 0, true},
    {"autoincrement", TipoColumna::Integer, 0, true},
    {"single", TipoColumna::Single},
    {"real", TipoColumna::Single},
    {"double", TipoColumna::Double},
    {"float", TipoColumna::Double},
    {"currency", TipoColumna::Currency},
    {"money", TipoColumna::Currency},
    {"datetime", TipoColumna::Date},
    {"date", TipoColumna::Date},
    {"yesno", TipoColumna::Boolean},
    {"bit", TipoColumna::Boolean},
    {"logical", TipoColumna::Boolean},
    {"byte", TipoColumna::UnsignedTinyInt},
    {"longbinary", TipoColumna::LongVarBinary},
    {"image", TipoColumna::LongVarBinary},
    {"oleobject", TipoColumna::LongVarBinary},
};

// Walks the statement's tokens, blanks left out. Each reader gives no value when the text does not
// have the expected form, and the whole statement is then not one of ours.
class Lector {
public:
    explicit Lector(const QString& sql) {
        for (Token& t : tokenizar(sql))
            if (!t.es(TipoToken::Espacio)) t_.push_back(std::move(t));
        while (!t_.empty() && t_.back().esSimbolo(";"))
            t_.pop_back();
    }

    bool alFinal() const { return i_ >= t_.size(); }
    bool palabra(const char* p) {
        return avanzaSi(!alFinal() && t_[i_].es(TipoToken::Palabra) && t_[i_].esPalabra(p));
    }
    bool simbolo(const char* s) { return avanzaSi(!alFinal() && t_[i_].esSimbolo(s)); }

    std::optional<QString> nombre() {
        if (alFinal() || !(t_[i_].es(TipoToken::Palabra) || t_[i_].es(TipoToken::Corchetes)))
            return std::nullopt;
        return t_[i_++].nombre();
    }

    std::optional<int> entero() {
        if (alFinal() || !t_[i_].es(TipoToken::Numero)) return std::nullopt;
        return t_[i_++].texto.toInt();
    }

    std::optional<TipoJet> tipo() {
        if (alFinal() || !t_[i_].es(TipoToken::Palabra)) return std::nullopt;
        for (const TipoJet& t : kTiposJet) {
            if (!t_[i_].esPalabra(t.palabra)) continue;
            ++i_;
            TipoJet leido = t;
            if (simbolo("(")) {
                const auto n = entero();
                while (simbolo(",") && entero()) {
                } // COUNTER(seed, step)
                if (!n || !simbolo(")")) return std::nullopt;
                if (leido.tipo == TipoColumna::VarWChar) leido.tamano = *n;
            }
            return leido;
        }
        return std::nullopt;
    }

    // A DEFAULT value; an empty optional inside means DEFAULT NULL, that is no default.
    std::optional<std::optional<Valor>> valor() {
        if (alFinal()) return std::nullopt;
        const bool negativo = simbolo("-");
        if (alFinal()) return std::nullopt;
        const Token t = t_[i_++];
        if (t.es(TipoToken::Numero)) {
            bool entero = false;
            const qlonglong n = t.texto.toLongLong(&entero);
            if (entero) return Valor(negativo ? -n : n);
            return Valor(negativo ? -t.texto.toDouble() : t.texto.toDouble());
        }
        if (negativo) return std::nullopt;
        if (t.es(TipoToken::Texto) || t.es(TipoToken::TextoDoble)) {
            QString s = t.texto.mid(1, t.texto.size() - 2);
            return Valor(s.replace(QString(2, t.texto[0]), QString(t.texto[0])));
        }
        if (t.es(TipoToken::Fecha)) {
            const auto f = leerFecha(t.texto.mid(1, t.texto.size() - 2));
            if (!f) return std::nullopt;
            return Valor(*f);
        }
        if (t.esPalabra("true")) return Valor(true);
        if (t.esPalabra("false")) return Valor(false);
        if (t.esPalabra("null")) return std::optional<Valor>();
        return std::nullopt;
    }

private:
    std::vector<Token> t_;
    std::size_t i_ = 0;

    bool avanzaSi(bool si) {
        if (si) ++i_;
        return si;
    }
};

void aplicarTipo(DefinicionColumna& c, const TipoJet& t) {
    c.tipo = t.tipo;
    c.tamano = t.tamano;
    c.autoincremento = t.autoincremento;
}

struct Restriccion {
    DefinicionIndice indice;
    bool primaria = false;
};

// PRIMARY KEY or UNIQUE on one column, as a unique index; a key unnamed is named as Jet names it.
std::optional<Restriccion> restriccion(Lector& l, const QString& nombre) {
    if (l.palabra("primary") && l.palabra("key"))
        return Restriccion{{nombre.isEmpty() ? QStringLiteral("PrimaryKey") : nombre, {}, true}, true};
    if (l.palabra("unique")) return Restriccion{{nombre, {}, true}, false};
    return std::nullopt;
}

// The column attributes after the type; a PRIMARY KEY or UNIQUE goes into `indices`.
bool leerAtributos(Lector& l, DefinicionColumna& c, std::vector<DefinicionIndice>& indices) {
    for (;;) {
        if (l.palabra("not")) {
            if (!l.palabra("null")) return false;
            c.nulable = false;
        } else if (l.palabra("null")) {
        } else if (l.palabra("default")) {
            const auto v = l.valor();
            if (!v) return false;
            c.defecto = *v;
        } else {
            QString nombre;
            if (l.palabra("constraint")) {
                const auto n = l.nombre();
                if (!n) return false;
                nombre = *n;
            }
            auto r = restriccion(l, nombre);
            if (!r) return nombre.isEmpty();
            if (r->indice.nombre.isEmpty()) r->indice.nombre = c.nombre;
            if (r->primaria) c.nulable = false;
            r->indice.columna = c.nombre;
            indices.push_back(r->indice);
        }
    }
}

std::optional<DefinicionColumna> leerColumna(Lector& l, std::vector<DefinicionIndice>& indices) {
    DefinicionColumna c;
    const auto nombre = l.nombre();
    const auto tipo = l.tipo();
    if (!nombre || !tipo) return std::nullopt;
    c.nombre = *nombre;
    aplicarTipo(c, *tipo);
    if (!leerAtributos(l, c, indices)) return std::nullopt;
    return c;
}

// A one-column list in parentheses: (col) or (col ASC).
std::optional<QString> columnaEntreParentesis(Lector& l) {
    if (!l.simbolo("(")) return std::nullopt;
    const auto c = l.nombre();
    if (!l.palabra("asc")) l.palabra("desc");
    if (!c || !l.simbolo(")")) return std::nullopt;
    return c;
}

// CONSTRAINT name PRIMARY KEY (col), PRIMARY KEY (col) or UNIQUE (col) among the columns.
std::optional<Restriccion> restriccionDeTabla(Lector& l) {
    QString nombre;
    if (l.palabra("constraint")) {
        const auto n = l.nombre();
        if (!n) return std::nullopt;
        nombre = *n;
    }
    auto r = restriccion(l, nombre);
    if (!r) return std::nullopt;
    const auto columna = columnaEntreParentesis(l);
    if (!columna) return std::nullopt;
    r->indice.columna = *columna;
    if (r->indice.nombre.isEmpty()) r->indice.nombre = *columna;
    return r;
}

bool empiezaRestriccion(Lector l) {
    return l.palabra("constraint") || l.palabra("primary") || l.palabra("unique");
}

std::optional<OrdenEsquema> crearTabla(Lector& l) {
    DefinicionTabla tabla;
    const auto nombre = l.nombre();
    if (!nombre || !l.simbolo("(")) return std::nullopt;
    tabla.nombre = *nombre;
    do {
        if (empiezaRestriccion(l)) {
            const auto r = restriccionDeTabla(l);
            if (!r) return std::nullopt;
            tabla.indices.push_back(r->indice);
            for (auto& c : tabla.columnas)
                if (r->primaria && c.nombre.compare(r->indice.columna, Qt::CaseInsensitive) == 0)
                    c.nulable = false;
        } else {
            auto columna = leerColumna(l, tabla.indices);
            if (!columna) return std::nullopt;
            tabla.columnas.push_back(std::move(*columna));
        }
    } while (l.simbolo(","));
    if (!l.simbolo(")")) return std::nullopt;
    return OrdenCrearTabla{std::move(tabla)};
}

std::optional<OrdenEsquema> crearIndice(Lector& l, bool unico) {
    const auto nombre = l.nombre();
    if (!nombre || !l.palabra("on")) return std::nullopt;
    const auto tabla = l.nombre();
    const auto columna = columnaEntreParentesis(l);
    if (!tabla || !columna) return std::nullopt;
    return OrdenCrearIndice{*tabla, DefinicionIndice{*nombre, *columna, unico}};
}

std::optional<OrdenEsquema> alterarTabla(Lector& l) {
    const auto tabla = l.nombre();
    if (!tabla) return std::nullopt;
    if (l.palabra("add")) {
        l.palabra("column");
        std::vector<DefinicionIndice> indices;
        auto columna = leerColumna(l, indices);
        if (!columna) return std::nullopt;
        return OrdenAgregarColumna{*tabla, std::move(*columna)};
    }
    if (l.palabra("alter")) {
        l.palabra("column");
        const auto columna = l.nombre();
        const auto tipo = l.tipo();
        if (!columna || !tipo) return std::nullopt;
        return OrdenCambiarColumna{*tabla, *columna, tipo->tipo, tipo->tamano};
    }
    if (l.palabra("drop")) {
        l.palabra("column");
        const auto columna = l.nombre();
        if (!columna || columna->compare(u"constraint", Qt::CaseInsensitive) == 0) return std::nullopt;
        return OrdenEliminarColumna{*tabla, *columna};
    }
    return std::nullopt;
}

std::optional<OrdenEsquema> leerOrden(Lector& l) {
    if (l.palabra("create")) {
        if (l.palabra("table")) return crearTabla(l);
        const bool unico = l.palabra("unique");
        if (l.palabra("index")) return crearIndice(l, unico);
        return std::nullopt;
    }
    if (l.palabra("alter")) return l.palabra("table") ? alterarTabla(l) : std::nullopt;
    if (l.palabra("drop")) {
        if (l.palabra("table")) {
            const auto tabla = l.nombre();
            if (tabla) return OrdenEliminarTabla{*tabla};
        } else if (l.palabra("index")) {
            const auto indice = l.nombre();
            if (!indice || !l.palabra("on")) return std::nullopt;
            if (const auto tabla = l.nombre()) return OrdenEliminarIndice{*tabla, *indice};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<OrdenEsquema> analizarEsquemaJet(const QString& sql) {
    Lector l(sql);
    auto orden = leerOrden(l);
    if (!orden || !l.alFinal()) return std::nullopt;
    return orden;
}

} // namespace platform::db
