#include "platform/db/catalogo_sqlite.h"

#include "platform/db/motor_sqlite.h"
#include "platform/error.h"

#include <QRegularExpression>
#include <algorithm>
#include <sqlite3.h>

namespace platform::db {

namespace {

constexpr long kErrorNoEncontrado = 3265;

struct TipoDeclarado {
    TipoColumna tipo;
    const char* nombre;
};

constexpr TipoDeclarado kTipos[] = {
    {TipoColumna::SmallInt, "SMALLINT"},      {TipoColumna::Integer, "INTEGER"},
    {TipoColumna::Single, "FLOAT"},           {TipoColumna::Double, "DOUBLE"},
    {TipoColumna::Currency, "CURRENCY"},      {TipoColumna::Date, "DATETIME"},
    {TipoColumna::Boolean, "BOOLTEXT"},       {TipoColumna::UnsignedTinyInt, "TINYINT"},
    {TipoColumna::VarWChar, "VARCHAR"},       {TipoColumna::LongVarWChar, "LONGTEXT"},
    {TipoColumna::LongVarBinary, "LONGBLOB"},
};

constexpr const char* kSinVacio = "NOVACIO";
constexpr int kAnchoPorOmision = 255;

bool esTexto(TipoColumna t) {
    return t == TipoColumna::VarWChar || t == TipoColumna::LongVarWChar;
}

QString tipoDeclarado(const DefinicionColumna& c) {
    QString t;
    for (const TipoDeclarado& d : kTipos)
        if (d.tipo == c.tipo) t = QLatin1String(d.nombre);
    if (esTexto(c.tipo) && !c.permiteLongitudCero) t += u' ' + QLatin1String(kSinVacio);
    if (c.tipo == TipoColumna::VarWChar)
        t += QStringLiteral("(%1)").arg(c.tamano > 0 ? c.tamano : kAnchoPorOmision);
    return t;
}

// A declared type this catalogue did not write is read by SQLite's own affinity rules.
TipoColumna tipoPorAfinidad(const QString& t) {
    if (t.contains(QLatin1String("INT"))) return TipoColumna::Integer;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) ||
        t.contains(QLatin1String("TEXT")))
        return TipoColumna::LongVarWChar;
    if (t.contains(QLatin1String("BLOB")) || t.isEmpty()) return TipoColumna::LongVarBinary;
    return TipoColumna::Double;
}

void leerTipo(const QString& declarado, DefinicionColumna& c) {
    static const QRegularExpression forma(QStringLiteral("^\\s*([^(]*?)\\s*(?:\\(\\s*(\\d+)\\s*\\))?\\s*$"));
    const auto m = forma.match(declarado.toUpper());
    const QStringList palabras = m.captured(1).split(u' ', Qt::SkipEmptyParts);
    const QString primera = palabras.value(0);
    c.tipo = tipoPorAfinidad(primera);
    for (const TipoDeclarado& d : kTipos)
        if (primera == QLatin1String(d.nombre)) c.tipo = d.tipo;
    if (c.tipo == TipoColumna::LongVarWChar && !m.captured(2).isEmpty()) c.tipo = TipoColumna::VarWChar;
    c.tamano = c.tipo == TipoColumna::VarWChar ? m.captured(2).toInt() : 0;
    c.permiteLongitudCero = !palabras.contains(QLatin1String(kSinVacio));
}

QString literal(const Valor& v) {
    switch (v.tipo()) {
    case TipoValor::Nulo:
        return QStringLiteral("NULL");
    case TipoValor::Entero:
    case TipoValor::Doble:
        return v.aTexto();
    case TipoValor::Bytes:
        return QStringLiteral("X'%1'").arg(QString::fromLatin1(v.aBytes().toHex()));
    default:
        return u'\'' + v.aTexto().replace(u'\'', QLatin1String("''")) + u'\'';
    }
}

std::optional<Valor> valorDeLiteral(const Valor& guardado) {
    if (guardado.esNulo()) return std::nullopt;
    const QString t = guardado.aTexto().trimmed();
    if (t.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return std::nullopt;
    if (t.startsWith(u'\'') && t.endsWith(u'\'') && t.size() >= 2)
        return Valor(t.mid(1, t.size() - 2).replace(QLatin1String("''"), QLatin1String("'")));
    bool ok = false;
    if (const qlonglong n = t.toLongLong(&ok); ok) return Valor(n);
    if (const double d = t.toDouble(&ok); ok) return Valor(d);
    return Valor(t);
}

QString valorVacio(TipoColumna t) {
    if (t == TipoColumna::LongVarBinary) return QStringLiteral("X''");
    return esTexto(t) ? QStringLiteral("''") : QStringLiteral("0");
}

QString nombreRegla(const char* regla, const QString& tabla, const QString& columna) {
    return citarNombre(QStringLiteral("orbelia:%1:%2.%3").arg(QLatin1String(regla), tabla, columna));
}

// The value rules as CHECK constraints of the column itself, so that they go with it.
QString reglas(const QString& tabla, const DefinicionColumna& c) {
    const QString col = citarNombre(c.nombre);
    QString r;
    auto agregar = [&](const char* regla, const QString& condicion) {
        r += QStringLiteral(" CONSTRAINT %1 CHECK (%2)").arg(nombreRegla(regla, tabla, c.nombre), condicion);
    };
    if (c.tipo == TipoColumna::VarWChar)
        agregar("texto",
                QStringLiteral("length(%1) <= %2").arg(col).arg(c.tamano > 0 ? c.tamano : kAnchoPorOmision));
    if (c.tipo == TipoColumna::SmallInt) agregar("rango", col + QLatin1String(" BETWEEN -32768 AND 32767"));
    if (c.tipo == TipoColumna::UnsignedTinyInt) agregar("rango", col + QLatin1String(" BETWEEN 0 AND 255"));
    if (esTexto(c.tipo) && !c.permiteLongitudCero) agregar("vacio", col + QLatin1String(" <> ''"));
    return r;
}

QString definicionSql(const QString& tabla, const DefinicionColumna& c) {
    if (c.autoincremento) return citarNombre(c.nombre) + QLatin1String(" INTEGER PRIMARY KEY AUTOINCREMENT");
    QString s = citarNombre(c.nombre) + u' ' + tipoDeclarado(c);
    if (!c.nulable) s += QLatin1String(" NOT NULL");
    if (c.defecto && !c.defecto->esNulo()) s += QLatin1String(" DEFAULT ") + literal(*c.defecto);
    if (esTexto(c.tipo)) s += QLatin1String(" COLLATE ES");
    if (c.tipo == TipoColumna::Boolean) s += QLatin1String(" COLLATE ") + QLatin1String(kColacionBooleana);
    return s + reglas(tabla, c);
}

// A stored Boolean as this system keeps it: -1 for any non-zero value, 0, or NULL.
QString booleanoNormal(const QString& valor) {
    return QStringLiteral("CASE WHEN %1 IS NULL THEN NULL WHEN CAST(%1 AS REAL) = 0 THEN '0' ELSE '-1' END")
        .arg(valor);
}

// What fills new column `c` from old column `origen` during a rebuild.
QString expresionCopia(const DefinicionColumna& c, const QString& origen) {
    if (origen.isEmpty()) return c.nulable || c.autoincremento ? QStringLiteral("NULL") : valorVacio(c.tipo);
    QString e = citarNombre(origen);
    if (c.tipo == TipoColumna::Boolean) e = booleanoNormal(e);
    if (!c.nulable && !c.autoincremento) e = QStringLiteral("coalesce(%1, %2)").arg(e, valorVacio(c.tipo));
    return e;
}

QString nombreIndice(const QString& tabla, const QString& indice) {
    return tabla + u'.' + indice;
}

// Qualified by schema: a connection's temporary copy of a table has triggers of the same name.
QString nombreDisparador(const QString& esquema, const char* cuando, const QString& tabla) {
    return esquema + u'.' +
           citarNombre(QStringLiteral("orbelia:booleanos:%1:%2").arg(QLatin1String(cuando), tabla));
}

std::vector<QString> leerTextos(sqlite3* db, const QString& sql, const std::vector<Valor>& valores) {
    Sentencia s(db, sql);
    s.enlazar(valores);
    std::vector<QString> textos;
    while (s.paso())
        textos.push_back(s.columna(0).aTexto());
    return textos;
}

std::size_t posicionColumna(const DefinicionTabla& t, const QString& columna) {
    for (std::size_t i = 0; i < t.columnas.size(); ++i)
        if (t.columnas[i].nombre.compare(columna, Qt::CaseInsensitive) == 0) return i;
    throw Error(kErrorNoEncontrado,
                QStringLiteral("La tabla '%1' no tiene la columna '%2'.").arg(t.nombre, columna));
}

std::vector<QString> nombresDe(const DefinicionTabla& t) {
    std::vector<QString> nombres;
    for (const DefinicionColumna& c : t.columnas)
        nombres.push_back(c.nombre);
    return nombres;
}

template <class... F> struct Visitante : F... { using F::operator()...; };
template <class... F> Visitante(F...) -> Visitante<F...>;

} // namespace

template <typename F> void CatalogoSqlite::enPuntoDeGuardado(F&& cambio) {
    ejecutarSqlite(db_, QStringLiteral("SAVEPOINT catalogo"));
    try {
        cambio();
        ejecutarSqlite(db_, QStringLiteral("RELEASE catalogo"));
    } catch (...) {
        ejecutarSqlite(db_, QStringLiteral("ROLLBACK TO catalogo"));
        ejecutarSqlite(db_, QStringLiteral("RELEASE catalogo"));
        throw;
    }
}

std::vector<InfoTabla> CatalogoSqlite::tablas() {
    std::vector<InfoTabla> lista;
    for (const QString& nombre :
         leerTextos(db_,
                    QStringLiteral(
                        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT GLOB 'sqlite_*' "
                        "ORDER BY name COLLATE NOCASE"),
                    {}))
        lista.push_back({nombre, QStringLiteral("TABLE")});
    return lista;
}

bool CatalogoSqlite::existeTabla(const QString& tabla) {
    return !leerTextos(
                db_,
                QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE "
                               "NOCASE AND name NOT GLOB 'sqlite_*'"),
                {Valor(tabla)})
                .empty();
}

QString CatalogoSqlite::nombreReal(const QString& tabla) {
    const auto nombres = leerTextos(
        db_,
        QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE"),
        {Valor(tabla)});
    if (nombres.empty())
        throw Error(kErrorNoEncontrado,
                    QStringLiteral("No se encuentra la tabla '%1' en la base de datos.").arg(tabla));
    return nombres.front();
}

std::vector<DefinicionColumna> CatalogoSqlite::columnas(const QString& tabla) {
    Sentencia s(db_, QStringLiteral(
                         "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?, 'main')"));
    s.enlazar({Valor(nombreReal(tabla))});
    std::vector<DefinicionColumna> lista;
    while (s.paso()) {
        DefinicionColumna c;
        c.nombre = s.columna(0).aTexto();
        leerTipo(s.columna(1).aTexto(), c);
        c.autoincremento = s.columna(4).aEntero() == 1 && c.tipo == TipoColumna::Integer;
        c.nulable = s.columna(2).aEntero() == 0 && !c.autoincremento;
        c.defecto = valorDeLiteral(s.columna(3));
        lista.push_back(c);
    }
    return lista;
}

std::vector<DefinicionIndice> CatalogoSqlite::indices(const QString& tabla) {
    const QString real = nombreReal(tabla);
    Sentencia s(db_, QStringLiteral(
                         "SELECT name, sql FROM sqlite_schema WHERE type = 'index' AND tbl_name = ? AND sql "
                         "IS NOT NULL AND name NOT LIKE 'orbelia:interno:%' ORDER BY rowid"));
    s.enlazar({Valor(real)});
    std::vector<DefinicionIndice> lista;
    while (s.paso()) {
        DefinicionIndice i;
        const QString guardado = s.columna(0).aTexto();
        const QString prefijo = real + u'.';
        i.nombre =
            guardado.startsWith(prefijo, Qt::CaseInsensitive) ? guardado.mid(prefijo.size()) : guardado;
        i.unico = s.columna(1).aTexto().startsWith(QLatin1String("CREATE UNIQUE"), Qt::CaseInsensitive);
        const auto columnas =
            leerTextos(db_, QStringLiteral("SELECT name FROM pragma_index_info(?)"), {Valor(guardado)});
        i.columna = columnas.empty() ? QString() : columnas.front();
        lista.push_back(i);
    }
    return lista;
}

DefinicionTabla CatalogoSqlite::definicion(const QString& tabla) {
    const QString real = nombreReal(tabla);
    return {real, columnas(real), indices(real)};
}

void CatalogoSqlite::crearIndiceSql(const QString& tabla, const DefinicionIndice& indice) {
    ejecutarSqlite(db_, QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                            .arg(indice.unico ? QStringLiteral("UNIQUE ") : QString(),
                                 citarNombre(nombreIndice(tabla, indice.nombre)), citarNombre(tabla),
                                 citarNombre(indice.columna)));
}

// Boolean columns keep -1 for any non-zero value written by any statement. SQLite cannot change a
// value before it is written, so the row is corrected right after, and only when needed.
void CatalogoSqlite::rehacerDisparadores(const QString& tabla, const std::vector<DefinicionColumna>& columnas,
                                         const QString& esquema) {
    for (const char* cuando : {"ins", "upd"})
        ejecutarSqlite(db_,
                       QLatin1String("DROP TRIGGER IF EXISTS ") + nombreDisparador(esquema, cuando, tabla));
    QStringList nombres, condiciones, asignaciones;
    for (const DefinicionColumna& c : columnas) {
        if (c.tipo != TipoColumna::Boolean) continue;
        const QString col = citarNombre(c.nombre);
        nombres << col;
        condiciones << QStringLiteral("NEW.%1 COLLATE BINARY NOT IN ('-1', '0')").arg(col);
        asignaciones << col + QLatin1String(" = ") + booleanoNormal(col);
    }
    if (nombres.isEmpty()) return;
    const QString cuerpo =
        QStringLiteral("FOR EACH ROW WHEN %1 BEGIN UPDATE %2 SET %3 WHERE _rowid_ = NEW._rowid_; END")
            .arg(condiciones.join(QLatin1String(" OR ")), citarNombre(tabla),
                 asignaciones.join(QLatin1String(", ")));
    ejecutarSqlite(db_, QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 %3")
                            .arg(nombreDisparador(esquema, "ins", tabla), citarNombre(tabla), cuerpo));
    ejecutarSqlite(db_, QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 %4")
                            .arg(nombreDisparador(esquema, "upd", tabla), nombres.join(QLatin1String(", ")),
                                 citarNombre(tabla), cuerpo));
}

void CatalogoSqlite::crearTabla(const DefinicionTabla& tabla) {
    crearTablaEn(QStringLiteral("main"), tabla);
}

void CatalogoSqlite::crearTablaEn(const QString& esquema, const DefinicionTabla& tabla) {
    QStringList columnas;
    for (const DefinicionColumna& c : tabla.columnas)
        columnas << definicionSql(tabla.nombre, c);
    enPuntoDeGuardado([&] {
        ejecutarSqlite(db_, QStringLiteral("CREATE TABLE %1.%2 (%3)")
                                .arg(esquema, citarNombre(tabla.nombre), columnas.join(QLatin1String(", "))));
        for (const DefinicionIndice& i : tabla.indices)
            crearIndiceSql(tabla.nombre, i);
        rehacerDisparadores(tabla.nombre, tabla.columnas, esquema);
    });
}

void CatalogoSqlite::crearCopia(const QString& tabla) {
    DefinicionTabla def = definicion(tabla);
    def.indices.clear();
    crearTablaEn(QStringLiteral("temp"), def);
}

QString CatalogoSqlite::tablaReal(const QString& tabla) {
    return QLatin1String("main.") + citarNombre(tabla);
}

QString CatalogoSqlite::tablaCopia(const QString& tabla) {
    return QLatin1String("temp.") + citarNombre(tabla);
}

QString CatalogoSqlite::citar(const QString& columna) {
    return citarNombre(columna);
}

std::vector<QString> CatalogoSqlite::columnasDeCopia(const QString& tabla) {
    return leerTextos(db_, QStringLiteral("SELECT name FROM pragma_table_info(?, 'temp')"), {Valor(tabla)});
}

QString CatalogoSqlite::expresionTraspaso(const DefinicionColumna& c, const QString& origen) {
    return expresionCopia(c, origen);
}

void CatalogoSqlite::correr(const QString& sql) {
    ejecutarSqlite(db_, sql);
}

void CatalogoSqlite::reconstruir(const QString& tabla, const DefinicionTabla& nueva,
                                 const std::vector<QString>& origen) {
    enPuntoDeGuardado([&] {
        std::vector<QString> secuencia;
        if (!leerTextos(db_, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE name = 'sqlite_sequence'"), {})
                 .empty())
            secuencia = leerTextos(db_, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"),
                                   {Valor(tabla)});
        // The rows wait in a scratch copy while the table is made again under its own name: a
        // rename would make SQLite check and parse the whole schema again.
        const QString apartada =
            QLatin1String("temp.") + citarNombre(tabla + QLatin1String("~reconstruccion"));
        const QString fila = citarNombre(QStringLiteral("~fila"));
        const bool conClave =
            std::ranges::any_of(nueva.columnas, [](const DefinicionColumna& c) { return c.autoincremento; });
        QStringList columnas, destinos, fuentes;
        if (!conClave) { // a table without a key keeps its row numbers
            destinos << QStringLiteral("_rowid_");
            fuentes << fila;
        }
        for (std::size_t i = 0; i < nueva.columnas.size(); ++i) {
            const DefinicionColumna& c = nueva.columnas[i];
            columnas << definicionSql(tabla, c);
            destinos << citarNombre(c.nombre);
            fuentes << expresionCopia(c, origen[i]);
        }
        ejecutarSqlite(db_, QStringLiteral("CREATE TABLE %1 AS SELECT _rowid_ AS %2, * FROM main.%3")
                                .arg(apartada, fila, citarNombre(tabla)));
        ejecutarSqlite(db_, QLatin1String("DROP TABLE main.") + citarNombre(tabla));
        ejecutarSqlite(db_, QStringLiteral("CREATE TABLE main.%1 (%2)")
                                .arg(citarNombre(tabla), columnas.join(QLatin1String(", "))));
        ejecutarSqlite(db_, QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM %4")
                                .arg(citarNombre(tabla), destinos.join(QLatin1String(", ")),
                                     fuentes.join(QLatin1String(", ")), apartada));
        ejecutarSqlite(db_, QLatin1String("DROP TABLE ") + apartada);
        for (const DefinicionIndice& i : nueva.indices)
            crearIndiceSql(tabla, i);
        rehacerDisparadores(tabla, nueva.columnas);
        // The self-numbering key never hands out a number again, rows deleted or not; an empty
        // table keeps where its numbering starts.
        if (!secuencia.empty()) {
            const std::optional<long long> copiada = numeracion(tabla);
            fijarNumeracion(tabla, std::max(copiada.value_or(0), secuencia.front().toLongLong()));
        }
    });
}

std::optional<long long> CatalogoSqlite::numeracion(const QString& tabla) {
    if (leerTextos(db_, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE name = 'sqlite_sequence'"), {})
            .empty())
        return std::nullopt;
    const std::vector<QString> seq =
        leerTextos(db_, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {Valor(tabla)});
    if (seq.empty()) return std::nullopt;
    return seq.front().toLongLong();
}

void CatalogoSqlite::fijarNumeracion(const QString& tabla, long long ultimo) {
    // sqlite_sequence exists once a self-numbering table does; it has no key, so one row per table
    // is kept by hand.
    if (leerTextos(db_, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE name = 'sqlite_sequence'"), {})
            .empty())
        throw Error(3251, QStringLiteral("La tabla '%1' no tiene numeración automática.").arg(tabla));
    Sentencia borrar(db_, QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ?"));
    borrar.enlazar({Valor(tabla)});
    borrar.ejecutarTodo();
    Sentencia poner(db_, QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"));
    poner.enlazar({Valor(tabla), Valor(ultimo)});
    poner.ejecutarTodo();
}

void CatalogoSqlite::agregarColumna(const QString& tabla, const DefinicionColumna& columna) {
    agregarColumnas(tabla, {columna});
}

// One savepoint for the table: one rebuild carries every new column, unless a single nullable
// column is appended in place.
void CatalogoSqlite::agregarColumnas(const QString& tabla, const std::vector<DefinicionColumna>& columnas) {
    if (columnas.empty()) return;
    DefinicionTabla def = definicion(tabla);
    // A rebuild costs less than two additions in place, each of which parses the whole schema again.
    const bool reconstruye =
        columnas.size() > 1 || std::ranges::any_of(columnas, [](const DefinicionColumna& c) {
            return !c.nulable || c.autoincremento;
        });
    if (reconstruye) {
        // Rows that exist get an empty value, which ALTER TABLE cannot give without a default.
        std::vector<QString> origen = nombresDe(def);
        origen.resize(origen.size() + columnas.size());
        def.columnas.insert(def.columnas.end(), columnas.begin(), columnas.end());
        reconstruir(def.nombre, def, origen);
        return;
    }
    const DefinicionColumna& columna = columnas.front();
    enPuntoDeGuardado([&] {
        ejecutarSqlite(db_, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                .arg(citarNombre(def.nombre), definicionSql(def.nombre, columna)));
        // As in the original engines, a default applies to rows written later, not to those that exist.
        if (columna.defecto && !columna.defecto->esNulo())
            ejecutarSqlite(db_, QStringLiteral("UPDATE %1 SET %2 = NULL")
                                    .arg(citarNombre(def.nombre), citarNombre(columna.nombre)));
        def.columnas.push_back(columna);
        rehacerDisparadores(def.nombre, def.columnas);
    });
}

void CatalogoSqlite::renombrarColumna(const QString& tabla, const QString& nombre, const QString& nuevo) {
    DefinicionTabla def = definicion(tabla);
    const std::vector<QString> origen = nombresDe(def);
    DefinicionColumna& c = def.columnas[posicionColumna(def, nombre)];
    for (DefinicionIndice& i : def.indices)
        if (i.columna.compare(c.nombre, Qt::CaseInsensitive) == 0) i.columna = nuevo;
    c.nombre = nuevo;
    reconstruir(def.nombre, def, origen);
}

void CatalogoSqlite::eliminarColumna(const QString& tabla, const QString& columna) {
    DefinicionTabla def = definicion(tabla);
    const std::size_t posicion = posicionColumna(def, columna);
    std::erase_if(def.indices, [&](const DefinicionIndice& i) {
        return i.columna.compare(def.columnas[posicion].nombre, Qt::CaseInsensitive) == 0;
    });
    def.columnas.erase(def.columnas.begin() + std::ptrdiff_t(posicion));
    reconstruir(def.nombre, def, nombresDe(def));
}

void CatalogoSqlite::cambiarTipoColumna(const QString& tabla, const QString& columna, TipoColumna tipo,
                                        int tamano) {
    DefinicionTabla def = definicion(tabla);
    DefinicionColumna& c = def.columnas[posicionColumna(def, columna)];
    c.tipo = tipo;
    c.tamano = tipo == TipoColumna::VarWChar ? tamano : 0;
    reconstruir(def.nombre, def, nombresDe(def));
}

void CatalogoSqlite::crearIndice(const QString& tabla, const DefinicionIndice& indice) {
    crearIndiceSql(nombreReal(tabla), indice);
}

void CatalogoSqlite::asegurarIndiceInterno(const QString& tabla, const QString& nombre,
                                           const QStringList& columnas) {
    QStringList citadas;
    for (const QString& c : columnas)
        citadas << citarNombre(c);
    ejecutarSqlite(db_, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                            .arg(citarNombre(QStringLiteral("orbelia:interno:") + nombre),
                                 citarNombre(nombreReal(tabla)), citadas.join(QStringLiteral(", "))));
}

void CatalogoSqlite::eliminarIndice(const QString& tabla, const QString& indice) {
    const QString real = nombreReal(tabla);
    for (const DefinicionIndice& i : indices(real))
        if (i.nombre.compare(indice, Qt::CaseInsensitive) == 0) {
            ejecutarSqlite(db_, QLatin1String("DROP INDEX ") + citarNombre(nombreIndice(real, i.nombre)));
            return;
        }
    throw Error(kErrorNoEncontrado,
                QStringLiteral("La tabla '%1' no tiene el índice '%2'.").arg(real, indice));
}

void CatalogoSqlite::eliminarTabla(const QString& tabla) {
    ejecutarSqlite(db_, QLatin1String("DROP TABLE ") + citarNombre(nombreReal(tabla)));
}

void CatalogoSqlite::aplicar(const OrdenEsquema& orden) {
    std::visit(
        Visitante{
            [&](const OrdenCrearTabla& o) { crearTabla(o.tabla); },
            [&](const OrdenAgregarColumna& o) { agregarColumna(o.tabla, o.columna); },
            [&](const OrdenCambiarColumna& o) { cambiarTipoColumna(o.tabla, o.columna, o.tipo, o.tamano); },
            [&](const OrdenEliminarColumna& o) { eliminarColumna(o.tabla, o.columna); },
            [&](const OrdenCrearIndice& o) { crearIndice(o.tabla, o.indice); },
            [&](const OrdenEliminarIndice& o) { eliminarIndice(o.tabla, o.indice); },
            [&](const OrdenEliminarTabla& o) { eliminarTabla(o.tabla); },
        },
        orden);
}

ClaseColumna CatalogoSqlite::claseColumna(const QString& tabla, const QString& columna) const {
    const char* tipo = nullptr;
    const int rc =
        sqlite3_table_column_metadata(db_, nullptr, tabla.toUtf8().constData(), columna.toUtf8().constData(),
                                      &tipo, nullptr, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK || !tipo) return ClaseColumna::Otra;
    const QLatin1String declarado(tipo);
    if (declarado.compare(QLatin1String("DATETIME"), Qt::CaseInsensitive) == 0) return ClaseColumna::Fecha;
    if (declarado.startsWith(QLatin1String("VARCHAR"), Qt::CaseInsensitive) ||
        declarado.startsWith(QLatin1String("LONGTEXT"), Qt::CaseInsensitive))
        return ClaseColumna::Texto;
    return ClaseColumna::Otra;
}

} // namespace platform::db
