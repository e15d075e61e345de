#include "platform/db/funciones_sqlite.h"

#include "platform/db/formato_vb.h"
#include "platform/db/valor.h"

#include <QCollator>
#include <QLocale>
#include <sqlite3.h>

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::db {

namespace {

constexpr int kDeterminista = SQLITE_UTF8 | SQLITE_DETERMINISTIC;

QString texto(sqlite3_value* v) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void devolverTexto(sqlite3_context* ctx, const QString& s) {
    const QByteArray b = s.toUtf8();
    sqlite3_result_text(ctx, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
}

bool esNulo(sqlite3_value* v) {
    return sqlite3_value_type(v) == SQLITE_NULL;
}
bool esNumero(sqlite3_value* v) {
    return sqlite3_value_type(v) == SQLITE_INTEGER || sqlite3_value_type(v) == SQLITE_FLOAT;
}

// A date held as stored text or, as the original allowed, as a day serial number.
std::optional<QDateTime> fecha(sqlite3_value* v) {
    if (esNumero(v)) return fechaDeSerie(sqlite3_value_double(v));
    if (sqlite3_value_type(v) == SQLITE_TEXT) return leerFecha(texto(v));
    return std::nullopt;
}

// --- dates ---

void isdate(sqlite3_context* ctx, int, sqlite3_value** a) {
    const bool es = sqlite3_value_type(a[0]) == SQLITE_TEXT && leerFecha(texto(a[0])).has_value();
    sqlite3_result_int(ctx, es ? -1 : 0);
}

template <int (QDate::*parte)() const> void parteDeFecha(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (const auto f = fecha(a[0]))
        sqlite3_result_int(ctx, (f->date().*parte)());
    else
        sqlite3_result_null(ctx);
}

// --- dates as day serial numbers ---

const QDate kOrigenSerie(1899, 12, 30);

std::optional<double> serieDeTexto(sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    const auto f = fechaIso(std::string_view(p, std::size_t(sqlite3_value_bytes(v))));
    if (!f) return std::nullopt;
    return double(kOrigenSerie.daysTo(f->dia)) + f->ms / 86400000.0;
}

void jetNumero(sqlite3_context* ctx, int, sqlite3_value** a);

// A stored date in arithmetic or next to a number is its serial number, as the original computes
// with it; any other value is read as jet_numero reads it.
void jetSerie(sqlite3_context* ctx, int n, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) == SQLITE_TEXT)
        if (const auto serie = serieDeTexto(a[0])) return sqlite3_result_double(ctx, *serie);
    jetNumero(ctx, n, a);
}

// The result of date ± number: a date again, stored as dates are.
void jetFecha(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (!esNumero(a[0])) return sqlite3_result_value(ctx, a[0]);
    devolverTexto(ctx, textoFecha(fechaDeSerie(sqlite3_value_double(a[0]))));
}

QDate inicioSemana(QDate d) {
    return d.addDays(-(d.dayOfWeek() % 7));
} // weeks start on Sunday

// Boundaries of `intervalo` crossed from `a` to `b`, as the original counts them.
std::optional<qint64> diferencia(const QString& intervalo, const QDateTime& a, const QDateTime& b) {
    const QDate da = a.date(), db = b.date();
    const qint64 dias = da.daysTo(db);
    const qint64 horas = dias * 24 + b.time().hour() - a.time().hour();
    const qint64 meses = (db.year() - da.year()) * 12LL + db.month() - da.month();
    const QString i = intervalo.toLower();
    if (i == u"yyyy") return db.year() - da.year();
    if (i == u"q") return (db.year() - da.year()) * 4LL + (db.month() - 1) / 3 - (da.month() - 1) / 3;
    if (i == u"m") return meses;
    if (i == u"d" || i == u"y") return dias;
    if (i == u"w") return dias / 7;
    if (i == u"ww") return inicioSemana(da).daysTo(inicioSemana(db)) / 7;
    if (i == u"h") return horas;
    if (i == u"n") return horas * 60 + b.time().minute() - a.time().minute();
    if (i == u"s") return a.secsTo(b);
    return std::nullopt;
}

void datediff(sqlite3_context* ctx, int, sqlite3_value** a) {
    const auto desde = fecha(a[1]), hasta = fecha(a[2]);
    if (esNulo(a[0]) || !desde || !hasta) return sqlite3_result_null(ctx);
    if (const auto n = diferencia(texto(a[0]), *desde, *hasta)) return sqlite3_result_int64(ctx, *n);
    sqlite3_result_error(ctx, "DateDiff: intervalo no válido", -1);
}

// --- errors the original raises, numbered as it numbers them (see lanzarErrorSqlite) ---

void errorNumerado(sqlite3_context* ctx, long numero, const char* texto) {
    const QByteArray m = "orbelia:" + QByteArray::number(qlonglong(numero)) + ':' + texto;
    sqlite3_result_error(ctx, m.constData(), int(m.size()));
}

// --- numbers ---

// Jet's Round: halves go to the even digit. A value whose decimal form ends in 5 at the digit after
// the last one kept is a half even when binary storage puts it a hair below (2.675 is 2.67499...).
void jetRound(sqlite3_context* ctx, int n, sqlite3_value** a) {
    if (esNulo(a[0]) || (n == 2 && esNulo(a[1]))) return sqlite3_result_null(ctx);
    const int cifras = n == 2 ? sqlite3_value_int(a[1]) : 0;
    if (cifras < 0 || cifras > 15)
        return errorNumerado(ctx, 5, "Argumento o llamada a procedimiento no válida.");
    const double escala = std::pow(10.0, cifras);
    const double x = sqlite3_value_double(a[0]) * escala;
    const double piso = std::floor(x);
    const double resto = x - piso;
    const double margen = 1e-9 * std::max(1.0, std::fabs(x));
    double r = resto < 0.5 ? piso : piso + 1;
    if (std::fabs(resto - 0.5) <= margen) r = std::fmod(piso, 2.0) == 0 ? piso : piso + 1;
    sqlite3_result_double(ctx, r / escala);
}

// --- a scalar sub-select that finds several rows is an error, as in the original ---

struct ValorUnico {
    sqlite3_value* valor;
    bool visto;
};

void unicoPaso(sqlite3_context* ctx, int, sqlite3_value** a) {
    auto* u = static_cast<ValorUnico*>(sqlite3_aggregate_context(ctx, sizeof(ValorUnico)));
    if (!u) return sqlite3_result_error_nomem(ctx);
    if (u->visto) return errorNumerado(ctx, 3354, "Esta subconsulta puede devolver como máximo un registro.");
    u->visto = true;
    u->valor = sqlite3_value_dup(a[0]);
}

// The guard of a sub-select's row count: its only group passes when it holds at most one row.
void jetUno(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (sqlite3_value_int64(a[0]) > 1)
        return errorNumerado(ctx, 3354, "Esta subconsulta puede devolver como máximo un registro.");
    sqlite3_result_int(ctx, 1);
}

void unicoFinal(sqlite3_context* ctx) {
    auto* u = static_cast<ValorUnico*>(sqlite3_aggregate_context(ctx, 0));
    if (!u || !u->valor) return sqlite3_result_null(ctx);
    sqlite3_result_value(ctx, u->valor);
    sqlite3_value_free(u->valor);
}

// CDbl: a number, a date's serial number, or a text that reads as a number in the workstation's
// notation; anything else is the original's error.
void jetCdbl(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (esNulo(a[0])) return errorNumerado(ctx, 94, "Uso no válido de Null");
    if (esNumero(a[0])) return sqlite3_result_double(ctx, sqlite3_value_double(a[0]));
    if (sqlite3_value_type(a[0]) == SQLITE_TEXT) {
        if (const auto serie = serieDeTexto(a[0])) return sqlite3_result_double(ctx, *serie);
        bool ok = false;
        const double n = QLocale().toDouble(texto(a[0]).trimmed(), &ok);
        if (ok) return sqlite3_result_double(ctx, n);
    }
    errorNumerado(ctx, 13, "No coinciden los tipos");
}

// --- text ---

void concatenar(sqlite3_context* ctx, int n, sqlite3_value** a) {
    QByteArray r;
    bool alguno = false;
    for (int i = 0; i < n; ++i) {
        if (esNulo(a[i])) continue;
        alguno = true;
        r.append(reinterpret_cast<const char*>(sqlite3_value_text(a[i])), sqlite3_value_bytes(a[i]));
    }
    if (!alguno) return sqlite3_result_null(ctx);
    sqlite3_result_text(ctx, r.constData(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
}

template <QString (QString::*cambio)() const&>
void cambiarTexto(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (esNulo(a[0])) return sqlite3_result_null(ctx);
    devolverTexto(ctx, (texto(a[0]).*cambio)());
}

void jetLeft(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (esNulo(a[0]) || esNulo(a[1])) return sqlite3_result_null(ctx);
    devolverTexto(ctx, texto(a[0]).left(sqlite3_value_int(a[1])));
}

void jetIsnull(sqlite3_context* ctx, int, sqlite3_value** a) {
    sqlite3_result_int(ctx, esNulo(a[0]) ? -1 : 0);
}

void jetFormat(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (esNulo(a[0])) return sqlite3_result_null(ctx);
    const QString patron = esNulo(a[1]) ? QString() : texto(a[1]);
    if (esPatronFecha(patron)) {
        if (const auto f = fecha(a[0])) return devolverTexto(ctx, formatoVb(*f, patron));
    } else if (esNumero(a[0]) || sqlite3_value_numeric_type(a[0]) != SQLITE_TEXT) {
        return devolverTexto(ctx, formatoVb(sqlite3_value_double(a[0]), patron));
    }
    devolverTexto(ctx,
                  texto(a[0])); // as the original, a value that does not fit the pattern is shown as it is
}

// A text operand of arithmetic, such as a formatted amount named by its alias, read as a number
// in the workstation's notation ("1.234,50"), as the original converted it; anything else as it is.
void jetNumero(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) == SQLITE_TEXT) {
        bool ok = false;
        const double n = QLocale().toDouble(texto(a[0]).trimmed(), &ok);
        if (ok) return sqlite3_result_double(ctx, n);
    }
    sqlite3_result_value(ctx, a[0]);
}

// Jet's + with a text: two texts join; a text beside a number counts as the date or the number it
// shows; a text that shows neither is the original's type mismatch.
void jetMas(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (esNulo(a[0]) || esNulo(a[1])) return sqlite3_result_null(ctx);
    const bool textoA = sqlite3_value_type(a[0]) == SQLITE_TEXT,
               textoB = sqlite3_value_type(a[1]) == SQLITE_TEXT;
    if (textoA && textoB) return concatenar(ctx, 2, a);
    sqlite3_value* textual = textoA ? a[0] : textoB ? a[1] : nullptr;
    sqlite3_value* otro = textual == a[0] ? a[1] : a[0];
    if (!esNumero(otro) || (!textual && !esNumero(a[1])))
        return errorNumerado(ctx, 13, "No coinciden los tipos");
    if (!textual) {
        if (sqlite3_value_type(a[0]) == SQLITE_INTEGER && sqlite3_value_type(a[1]) == SQLITE_INTEGER)
            return sqlite3_result_int64(ctx, sqlite3_value_int64(a[0]) + sqlite3_value_int64(a[1]));
        return sqlite3_result_double(ctx, sqlite3_value_double(a[0]) + sqlite3_value_double(a[1]));
    }
    if (const auto serie = serieDeTexto(textual))
        return devolverTexto(ctx, textoFecha(fechaDeSerie(*serie + sqlite3_value_double(otro))));
    bool ok = false;
    const double n = QLocale().toDouble(texto(textual).trimmed(), &ok);
    if (!ok) return errorNumerado(ctx, 13, "No coinciden los tipos");
    sqlite3_result_double(ctx, n + sqlite3_value_double(otro));
}

// --- LIKE: case folded beyond ASCII, accents kept, Jet's bracket classes ---

struct Elemento {
    enum Clase { Caracter, Uno, Varios, Conjunto } clase = Caracter;
    QChar c;
    bool negado = false;
    std::vector<std::pair<QChar, QChar>> rangos;

    bool admite(QChar x) const {
        if (clase == Uno) return true;
        if (clase == Caracter) return x == c;
        bool dentro = false;
        for (const auto& [de, a] : rangos)
            dentro = dentro || (x >= de && x <= a);
        return dentro != negado;
    }
};

// Reads a [...] class starting after the '['; returns the index after ']' or -1 when it does not close.
qsizetype leerConjunto(const QString& p, qsizetype i, Elemento& e) {
    e.clase = Elemento::Conjunto;
    if (i < p.size() && p[i] == u'!') e.negado = true, ++i;
    const qsizetype inicio = i;
    for (; i < p.size(); ++i) {
        if (p[i] == u']' && i > inicio) return i + 1;
        if (i + 2 < p.size() && p[i + 1] == u'-' && p[i + 2] != u']') {
            e.rangos.push_back({p[i], p[i + 2]});
            i += 2;
        } else {
            e.rangos.push_back({p[i], p[i]});
        }
    }
    return -1;
}

std::vector<Elemento> compilarPatron(const QString& p, std::optional<QChar> escape) {
    std::vector<Elemento> elementos;
    for (qsizetype i = 0; i < p.size();) {
        Elemento e;
        if (escape && p[i] == *escape && i + 1 < p.size()) {
            e.c = p[i + 1];
            i += 2;
        } else if (p[i] == u'%') {
            e.clase = Elemento::Varios, ++i;
        } else if (p[i] == u'_') {
            e.clase = Elemento::Uno, ++i;
        } else if (p[i] == u'[') {
            const qsizetype fin = leerConjunto(p, i + 1, e);
            if (fin < 0) {
                e = Elemento{}; // an unclosed bracket stands for itself
                e.c = u'[';
                ++i;
            } else {
                i = fin;
            }
        } else {
            e.c = p[i++];
        }
        elementos.push_back(std::move(e));
    }
    return elementos;
}

// Greedy match with backtracking to the last '%', linear in practice.
bool coincide(const std::vector<Elemento>& patron, const QString& s) {
    std::size_t p = 0;
    qsizetype i = 0;
    std::optional<std::size_t> comodin;
    qsizetype desde = 0;
    while (i < s.size()) {
        if (p < patron.size() && patron[p].clase == Elemento::Varios) {
            comodin = ++p;
            desde = i;
        } else if (p < patron.size() && patron[p].admite(s[i])) {
            ++p, ++i;
        } else if (comodin) {
            p = *comodin;
            i = ++desde;
        } else {
            return false;
        }
    }
    while (p < patron.size() && patron[p].clase == Elemento::Varios)
        ++p;
    return p == patron.size();
}

void like(sqlite3_context* ctx, int n, sqlite3_value** a) {
    if (esNulo(a[0]) || esNulo(a[1]) || (n == 3 && esNulo(a[2]))) return sqlite3_result_null(ctx);
    std::optional<QChar> escape;
    if (n == 3) {
        const QString e = texto(a[2]);
        if (e.size() != 1)
            return sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
        escape = e[0].toCaseFolded();
    }
    const auto patron = compilarPatron(texto(a[0]).toCaseFolded(), escape);
    sqlite3_result_int(ctx, coincide(patron, texto(a[1]).toCaseFolded()) ? 1 : 0);
}

// --- the ES collation ---

QCollator* nuevoCotejador() {
    auto* c = new QCollator(QLocale(QLocale::Spanish, QLocale::Spain));
    c->setCaseSensitivity(Qt::CaseInsensitive);
    c->setNumericMode(false);
    c->setIgnorePunctuation(false);
    return c;
}

int compararES(void* cotejador, int largo1, const void* s1, int largo2, const void* s2) {
    const QString a = QString::fromUtf8(static_cast<const char*>(s1), largo1);
    const QString b = QString::fromUtf8(static_cast<const char*>(s2), largo2);
    return static_cast<QCollator*>(cotejador)->compare(a, b);
}

void liberarCotejador(void* cotejador) {
    delete static_cast<QCollator*>(cotejador);
}

struct Funcion {
    const char* nombre;
    int argumentos;
    void (*llamada)(sqlite3_context*, int, sqlite3_value**);
};

const Funcion kFunciones[] = {
    {"concatenar", -1, concatenar},
    {"jet_isnull", 1, jetIsnull},
    {"jet_uno", 1, jetUno},
    {"jet_left", 2, jetLeft},
    {"jet_format", 2, jetFormat},
    {"jet_numero", 1, jetNumero},
    {"jet_serie", 1, jetSerie},
    {"jet_fecha", 1, jetFecha},
    {"cdbl", 1, jetCdbl},
    {"jet_mas", 2, jetMas},
    {"round", 1, jetRound},
    {"round", 2, jetRound},
    {"ucase", 1, cambiarTexto<&QString::toUpper>},
    {"lcase", 1, cambiarTexto<&QString::toLower>},
    {"isdate", 1, isdate},
    {"year", 1, parteDeFecha<&QDate::year>},
    {"month", 1, parteDeFecha<&QDate::month>},
    {"day", 1, parteDeFecha<&QDate::day>},
    {"datediff", 3, datediff},
    {"like", 2, like},
    {"like", 3, like},
};

} // namespace

void registrarFuncionesJet(sqlite3* db) {
    for (const Funcion& f : kFunciones)
        sqlite3_create_function_v2(db, f.nombre, f.argumentos, kDeterminista, nullptr, f.llamada, nullptr,
                                   nullptr, nullptr);
    sqlite3_create_function_v2(db, "jet_unico", 1, kDeterminista, nullptr, nullptr, unicoPaso, unicoFinal,
                               nullptr);
    sqlite3_create_collation_v2(db, "ES", SQLITE_UTF8, nuevoCotejador(), compararES, liberarCotejador);
}

} // namespace platform::db
