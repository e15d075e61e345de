#include "platform/db/motor_sqlite.h"

#include "platform/db/archivo_sqlite.h"
#include "platform/db/catalogo_sqlite.h"
#include "platform/db/errores.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/puesto_impresion.h"
#include "platform/db/tokenizador.h"
#include "platform/db/traductor_jet.h"
#include "platform/error.h"

#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>

namespace platform::db {

namespace {

constexpr int kEsperaOcupadoMs = 8000;
constexpr long kErrorTextoTrasSentencia = 3142;
constexpr long kErrorFaltanValores = -2147217904;

// The truth value of a Boolean column's text: any non-zero number is true.
int claveBooleana(int largo, const void* texto) {
    char buffer[64];
    const int n = largo < 63 ? largo : 63;
    std::memcpy(buffer, texto, static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return std::strtod(buffer, nullptr) != 0 ? -1 : 0;
}

int compararBooleanos(void*, int largoA, const void* a, int largoB, const void* b) {
    return claveBooleana(largoA, a) - claveBooleana(largoB, b);
}

// Without the Jet functions a file's text indexes still need some ES collation to be read.
int compararSinMayusculas(void*, int largoA, const void* a, int largoB, const void* b) {
    const QString x = QString::fromUtf8(static_cast<const char*>(a), largoA);
    const QString y = QString::fromUtf8(static_cast<const char*>(b), largoB);
    return x.compare(y, Qt::CaseInsensitive);
}

void colacionFaltante(void*, sqlite3* db, int, const char* nombre) {
    if (qstricmp(nombre, "ES") == 0)
        sqlite3_create_collation(db, "ES", SQLITE_UTF8, nullptr, compararSinMayusculas);
}

QString mensajeRegla(const QString& mensaje, long& numero) {
    struct Regla {
        const char* marca;
        long numero;
        const char* texto;
    };
    static const Regla reglas[] = {
        {"orbelia:texto:", kErrorTextoDemasiadoLargo,
         "El texto es demasiado largo para el campo '%1': supera el tamaño definido."},
        {"orbelia:rango:", kErrorFueraDeRango, "El valor está fuera del rango permitido para el campo '%1'."},
        {"orbelia:vacio:", kErrorNuloNoPermitido, "El campo '%1' no puede ser una cadena de longitud cero."},
    };
    for (const Regla& r : reglas) {
        const qsizetype i = mensaje.indexOf(QLatin1String(r.marca));
        if (i < 0) continue;
        numero = r.numero;
        return QString::fromUtf8(r.texto).arg(mensaje.mid(i + qsizetype(std::strlen(r.marca))));
    }
    return {};
}

// "orbelia:<number>:<text>", as the Jet functions raise the original's numbered errors.
std::optional<Error> errorNumerado(const QString& mensaje) {
    static const QLatin1String marca("orbelia:");
    if (!mensaje.startsWith(marca)) return std::nullopt;
    const qsizetype fin = mensaje.indexOf(u':', marca.size());
    bool ok = false;
    const long numero = mensaje.mid(marca.size(), fin - marca.size()).toLong(&ok);
    if (fin < 0 || !ok) return std::nullopt;
    return Error(numero, mensaje.mid(fin + 1));
}

// Single-table SELECTs get the rowid as a first, hidden column; anything that groups, joins or
// removes duplicates stays read-only.
struct ConsultaEditable {
    QString tabla;
    QString sql;
};

bool esPalabraDeCierre(const Token& t) {
    for (const char* p : {"WHERE", "ORDER", "LIMIT", "OFFSET"})
        if (t.esPalabra(p)) return true;
    return false;
}

QString nombreDeToken(const Token& t) {
    if (t.es(TipoToken::TextoDoble))
        return t.texto.mid(1, t.texto.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    return t.nombre();
}

bool esNombre(const Token& t) {
    return t.es(TipoToken::Palabra) || t.es(TipoToken::Corchetes) || t.es(TipoToken::TextoDoble);
}

bool esPalabraDeGrupo(const Token& t) {
    for (const char* p :
         {"DISTINCT", "DISTINCTROW", "GROUP", "HAVING", "UNION", "JOIN", "INTERSECT", "EXCEPT"})
        if (t.esPalabra(p)) return true;
    return false;
}

bool esAgregado(const std::vector<Token>& tokens, std::size_t i) {
    const std::size_t siguiente = siguienteSignificativo(tokens, i);
    if (siguiente >= tokens.size() || !tokens[siguiente].esSimbolo("(")) return false;
    for (const char* p : {"COUNT", "SUM", "MAX", "MIN", "AVG", "TOTAL", "GROUP_CONCAT", "FIRST", "LAST"})
        if (tokens[i].esPalabra(p)) return true;
    return false;
}

std::optional<ConsultaEditable> consultaEditable(const QString& sql) {
    const std::vector<Token> tokens = tokenizar(sql);
    std::size_t i = siguienteSignificativo(tokens, std::size_t(-1));
    if (i >= tokens.size() || !tokens[i].esPalabra("SELECT")) return std::nullopt;
    const std::size_t select = i;
    std::size_t from = tokens.size();
    int profundidad = 0;
    for (std::size_t k = select + 1; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        if (t.esSimbolo("("))
            ++profundidad;
        else if (t.esSimbolo(")"))
            --profundidad;
        if (t.es(TipoToken::Palabra) && (esPalabraDeGrupo(t) || esAgregado(tokens, k))) return std::nullopt;
        if (profundidad == 0 && from == tokens.size() && t.esPalabra("FROM")) from = k;
    }
    if (from == tokens.size()) return std::nullopt;
    std::size_t k = siguienteSignificativo(tokens, from);
    if (k >= tokens.size() || !esNombre(tokens[k])) return std::nullopt;
    const QString tabla = nombreDeToken(tokens[k]);
    k = siguienteSignificativo(tokens, k);
    if (k < tokens.size() && tokens[k].esPalabra("AS")) k = siguienteSignificativo(tokens, k);
    if (k < tokens.size() && esNombre(tokens[k]) && !esPalabraDeCierre(tokens[k]))
        k = siguienteSignificativo(tokens, k);
    if (k < tokens.size() && !esPalabraDeCierre(tokens[k]) && !tokens[k].esSimbolo(";")) return std::nullopt;
    QString reescrita;
    for (std::size_t n = 0; n < tokens.size(); ++n) {
        reescrita += tokens[n].texto;
        if (n == select) reescrita += QLatin1String(" _rowid_,");
    }
    return ConsultaEditable{tabla, reescrita};
}

// How a column's stored value becomes a Valor: by its declared type.
enum class Lectura { Directa, Booleano, Fecha };

Lectura lecturaDe(sqlite3_stmt* stmt, int columna) {
    const char* declarado = sqlite3_column_decltype(stmt, columna);
    if (!declarado) return Lectura::Directa;
    if (qstricmp(declarado, "BOOLTEXT") == 0) return Lectura::Booleano;
    if (qstricmp(declarado, "DATETIME") == 0) return Lectura::Fecha;
    return Lectura::Directa;
}

// A cell read through its sqlite3_value: one call into the statement per cell instead of one per
// type test and read. The value is used only before the next step, on the thread that holds the
// statement.
Valor valorSqlite(sqlite3_value* v, int tipo) {
    switch (tipo) {
    case SQLITE_INTEGER:
        return Valor(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return Valor(sqlite3_value_double(v));
    case SQLITE_TEXT: {
        const auto* texto = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return Valor(QString::fromUtf8(texto, sqlite3_value_bytes(v)));
    }
    case SQLITE_BLOB: {
        const auto* datos = static_cast<const char*>(sqlite3_value_blob(v));
        return Valor(QByteArray(datos, sqlite3_value_bytes(v)));
    }
    default:
        return {};
    }
}

Valor valorSqlite(sqlite3_value* v) {
    return valorSqlite(v, sqlite3_value_type(v));
}

// Dates stored as ISO text become date-times; any other text stays text.
Valor leerFecha(sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    const int n = sqlite3_value_bytes(v);
    if (const auto fecha = fechaIso(std::string_view(p, std::size_t(n)))) return *fecha;
    return QString::fromUtf8(p, n);
}

// Any non-zero number is true. The column's triggers store '-1' and '0', read without parsing.
Valor leerBooleano(sqlite3_value* v, int tipo) {
    if (tipo == SQLITE_TEXT) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const std::string_view texto(p, std::size_t(sqlite3_value_bytes(v)));
        if (texto == "-1") return Valor(-1);
        if (texto == "0") return Valor(0);
    }
    return Valor(sqlite3_value_double(v) != 0 ? -1 : 0);
}

Valor leer(const Sentencia& s, int columna, Lectura lectura) {
    sqlite3_value* v = sqlite3_column_value(s.get(), columna);
    const int tipo = sqlite3_value_type(v);
    if (lectura == Lectura::Booleano && tipo != SQLITE_NULL) return leerBooleano(v, tipo);
    if (lectura == Lectura::Fecha && tipo == SQLITE_TEXT) return leerFecha(v);
    return valorSqlite(v, tipo);
}

std::vector<Lectura> lecturas(const Sentencia& s) {
    std::vector<Lectura> l(static_cast<std::size_t>(s.cantidadColumnas()));
    for (int i = 0; i < s.cantidadColumnas(); ++i)
        l[std::size_t(i)] = lecturaDe(s.get(), i);
    return l;
}

QString listaDeNombres(const std::vector<QString>& columnas, const QString& sufijo) {
    QStringList partes;
    for (const QString& c : columnas)
        partes << citarNombre(c) + sufijo;
    return partes.join(QLatin1String(", "));
}

// The name of a "no such column" refusal, unqualified; empty for any other error.
QString columnaInexistente(const Error& e) {
    static const QLatin1String marca("no such column: ");
    const qsizetype i = e.descripcion().indexOf(marca);
    if (i < 0) return {};
    const QString nombre = e.descripcion().mid(i + marca.size()).trimmed();
    return nombre.contains(u'.') ? QString() : nombre;
}

// Prepares a Jet statement. Jet lets a select-list item name the alias of an earlier item, which
// SQLite resolves only to the columns of the statement's tables: a name SQLite finds in none of
// them is taken as that alias, and a real column of the same name keeps its meaning.
void prepararJet(std::optional<Sentencia>& s, sqlite3* db, const CatalogoSqlite& catalogo, const QString& sql,
                 const std::function<QString(const QString&)>& ajustar = {}) {
    const ClaseDeColumna clase = [&catalogo](const QString& tabla, const QString& columna) {
        return catalogo.claseColumna(tabla, columna);
    };
    QStringList alias;
    QString traducida = traducirJet(sql, {}, clase);
    for (;;) {
        try {
            s.emplace(db, ajustar ? ajustar(traducida) : traducida);
            return;
        } catch (const Error& e) {
            const QString nombre = columnaInexistente(e);
            if (nombre.isEmpty() || alias.contains(nombre, Qt::CaseInsensitive)) throw;
            alias << nombre;
            const QString otra = traducirJet(sql, alias, clase);
            if (otra == traducida) throw;
            traducida = otra;
        }
    }
}

[[noreturn]] void filaNoEncontrada(const QString& tabla) {
    throw Error(
        kErrorFilaNoEncontrada,
        QStringLiteral("No se encontró la fila de '%1' que se quería cambiar: otro usuario la modificó o "
                       "la eliminó.")
            .arg(tabla));
}

} // namespace

void prepararHandleSqlite(sqlite3* db) {
    sqlite3_extended_result_codes(db, 1);
    // A bracketed name that matches no column must fail, not turn into a text value; schemas written
    // before stay readable, as SQLite always reads a stored schema leniently.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(db, kEsperaOcupadoMs);
    sqlite3_create_collation(db, kColacionBooleana, SQLITE_UTF8, nullptr, compararBooleanos);
    sqlite3_collation_needed(db, nullptr, colacionFaltante);
    registrarFuncionesJet(db);
}

void lanzarErrorSqlite(sqlite3* db, const QString& contexto) {
    const int codigo = sqlite3_extended_errcode(db);
    const QString mensaje = QString::fromUtf8(sqlite3_errmsg(db));
    long numero = codigo & 0xff;
    if (auto numerado = errorNumerado(mensaje)) throw std::move(*numerado);
    if (codigo == SQLITE_CONSTRAINT_CHECK) {
        const QString texto = mensajeRegla(mensaje, numero);
        if (!texto.isEmpty()) throw Error(numero, texto);
    }
    if (codigo == SQLITE_CONSTRAINT_NOTNULL) {
        const QString campo = mensaje.section(QLatin1String(": "), 1);
        throw Error(kErrorNuloNoPermitido,
                    QStringLiteral("El campo '%1' no puede contener un valor nulo.").arg(campo));
    }
    QString descripcion = QStringLiteral("Error de la base de datos: ") + mensaje;
    if (!contexto.isEmpty()) descripcion = contexto + QLatin1String(" (") + mensaje + u')';
    throw Error(numero, descripcion);
}

Sentencia::Sentencia(sqlite3* db, const QString& sql) : db_(db) {
    const QByteArray texto = sql.toUtf8();
    const char* resto = nullptr;
    if (sqlite3_prepare_v2(db, texto.constData(), int(texto.size()), &stmt_, &resto) != SQLITE_OK)
        lanzarErrorSqlite(db);
    const QByteArray sobrante = QByteArray(resto).trimmed();
    if (!sobrante.isEmpty() && sobrante != ";") {
        sqlite3_finalize(stmt_);
        throw Error(kErrorTextoTrasSentencia,
                    QStringLiteral("Se encontraron caracteres después del final de la "
                                   "instrucción SQL."));
    }
}

Sentencia::~Sentencia() {
    if (propia_) {
        sqlite3_finalize(stmt_);
    } else if (stmt_) {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
}

void Sentencia::enlazar(const std::vector<Valor>& valores) {
    if (!stmt_) return;
    if (sqlite3_bind_parameter_count(stmt_) != int(valores.size()))
        throw Error(kErrorFaltanValores, QStringLiteral("La instrucción espera %1 valores y se dieron %2.")
                                             .arg(sqlite3_bind_parameter_count(stmt_))
                                             .arg(valores.size()));
    for (int i = 0; i < int(valores.size()); ++i) {
        const Valor& v = valores[std::size_t(i)];
        int rc = SQLITE_OK;
        switch (v.tipo()) {
        case TipoValor::Nulo:
            rc = sqlite3_bind_null(stmt_, i + 1);
            break;
        case TipoValor::Entero:
            rc = sqlite3_bind_int64(stmt_, i + 1, v.aEntero());
            break;
        case TipoValor::Doble:
            rc = sqlite3_bind_double(stmt_, i + 1, v.aDoble());
            break;
        case TipoValor::Texto:
        case TipoValor::FechaHora: {
            const QByteArray t = v.aTexto().toUtf8();
            rc = sqlite3_bind_text(stmt_, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        case TipoValor::Bytes: {
            const QByteArray b = v.aBytes();
            rc = sqlite3_bind_blob(stmt_, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK) lanzarErrorSqlite(db_);
    }
}

bool Sentencia::paso() {
    if (!stmt_) return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    lanzarErrorSqlite(db_);
}

void Sentencia::ejecutarTodo() {
    while (paso()) {
    }
}

int Sentencia::cantidadColumnas() const {
    return stmt_ ? sqlite3_column_count(stmt_) : 0;
}

Valor Sentencia::columna(int indice) const {
    return valorSqlite(sqlite3_column_value(stmt_, indice));
}

void ejecutarSqlite(sqlite3* db, const QString& sql) {
    Sentencia(db, sql).ejecutarTodo();
}

QString citarNombre(const QString& nombre) {
    QString n = nombre;
    return u'"' + n.replace(u'"', QLatin1String("\"\"")) + u'"';
}

namespace {

// The causes of a failed open that can be told before the engine tries: a missing or empty file,
// a folder or file that cannot be written (the engine would open it and fail at the first write).
void comprobarArchivo(const QString& archivo) {
    const QFileInfo info(archivo);
    const QString carpeta = info.absolutePath();
    if (archivo.isEmpty() || !info.isFile())
        throw ErrorApertura(CausaApertura::SinArchivo, SQLITE_CANTOPEN,
                            QStringLiteral("No se encuentra la base de datos '%1'.").arg(archivo), carpeta);
    if (info.size() == 0)
        throw ErrorApertura(
            CausaApertura::NoEsBase, SQLITE_NOTADB,
            QStringLiteral("El archivo '%1' está vacío: no es una base de datos.").arg(archivo), carpeta);
    if (::access(QFile::encodeName(carpeta).constData(), W_OK) != 0)
        throw ErrorApertura(CausaApertura::CarpetaSoloLectura, SQLITE_READONLY,
                            QStringLiteral("No se puede escribir en la carpeta '%1'.").arg(carpeta), carpeta);
    if (::access(QFile::encodeName(archivo).constData(), W_OK) != 0)
        throw ErrorApertura(CausaApertura::ArchivoSoloLectura, SQLITE_READONLY,
                            QStringLiteral("No se puede escribir en el archivo '%1'.").arg(archivo), carpeta);
}

// The engine's own errors of an open, by cause.
ErrorApertura causaDe(const Error& e, const QString& archivo) {
    const QString carpeta = QFileInfo(archivo).absolutePath();
    switch (e.numero() & 0xff) {
    case SQLITE_NOTADB:
        return ErrorApertura(CausaApertura::NoEsBase, e.numero(),
                             QStringLiteral("El archivo '%1' no es una base de datos.").arg(archivo),
                             carpeta);
    case SQLITE_CORRUPT:
        return ErrorApertura(CausaApertura::Danada, e.numero(), e.descripcion(), carpeta);
    case SQLITE_READONLY:
        return ErrorApertura(CausaApertura::ArchivoSoloLectura, e.numero(), e.descripcion(), carpeta);
    default:
        return ErrorApertura(CausaApertura::Otra, e.numero(), e.descripcion(), carpeta);
    }
}

} // namespace

MotorSqlite::MotorSqlite(const QString& archivo) : archivo_(archivo) {
    comprobarArchivo(archivo);
    bloqueo_ = tomarBloqueo(archivo, false, kEsperaOcupadoMs);
    try {
        // Each connection is used by one thread at a time: SQLite's own mutex would only cost a lock
        // per call, several per cell of every row read.
        const int modo = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(archivo.toUtf8().constData(), &db_, modo, nullptr) != SQLITE_OK)
            lanzarErrorSqlite(db_, QStringLiteral("No se pudo abrir la base de datos '%1'").arg(archivo));
        if (sqlite3_db_readonly(db_, "main") == 1)
            throw Error(SQLITE_READONLY,
                        QStringLiteral("No se puede escribir en el archivo '%1'.").arg(archivo));
        prepararHandleSqlite(db_);
        ejecutarSqlite(db_, QStringLiteral("PRAGMA journal_mode = DELETE"));
        ejecutarSqlite(db_, QStringLiteral("PRAGMA foreign_keys = OFF"));
        catalogo_ = std::make_unique<CatalogoSqlite>(db_);
        puesto_ = std::make_unique<PuestoImpresion>(*catalogo_);
        puesto_->crearCopias();
    } catch (const Error& e) {
        sqlite3_close(db_);
        soltarBloqueo(archivo, bloqueo_, false);
        throw causaDe(e, archivo);
    }
}

MotorSqlite::~MotorSqlite() {
    sqlite3_finalize(ultimaPreparada_);
    puesto_.reset();
    catalogo_.reset();
    sqlite3_close_v2(db_);
    soltarBloqueo(archivo_, bloqueo_, false);
}

long long MotorSqlite::ejecutar(const QString& sql, const std::vector<Valor>& valores) {
    if (sql != ultimaJet_) {
        ultimaJet_.clear();
        sqlite3_finalize(std::exchange(ultimaPreparada_, nullptr));
        if (const auto orden = analizarEsquemaJet(sql)) {
            puesto_->cambiarEsquema(sql, [&] { catalogo_->aplicar(*orden); });
            return 0;
        }
        ultimaJet_ = sql;
    }
    if (!ultimaPreparada_) {
        std::optional<Sentencia> nueva;
        prepararJet(nueva, db_, *catalogo_, sql);
        ultimaPreparada_ = nueva->soltar();
    }
    Sentencia s(db_, ultimaPreparada_);
    s.enlazar(valores);
    s.ejecutarTodo();
    return s.get() ? sqlite3_changes64(db_) : 0;
}

Resultado MotorSqlite::consultar(const QString& sql, const std::vector<Valor>& valores) {
    Resultado r;
    std::optional<Sentencia> preparada;
    prepararJet(preparada, db_, *catalogo_, sql, [&r](const QString& traducida) {
        auto editable = consultaEditable(traducida);
        r.tabla = editable ? editable->tabla : QString();
        return editable ? editable->sql : traducida;
    });
    Sentencia& s = *preparada;
    s.enlazar(valores);
    const int primera = r.tabla.isEmpty() ? 0 : 1;
    const int n = s.cantidadColumnas();
    const std::vector<Lectura> lectura = lecturas(s);
    std::vector<int> origen; // the statement's column of each cell: the visible ones, then the rowid
    for (int i = primera; i < n; ++i) {
        r.columnas.push_back(QString::fromUtf8(sqlite3_column_name(s.get(), i)));
        origen.push_back(i);
    }
    if (primera) origen.push_back(0);
    while (s.paso())
        r.agregarFilaCon([&](std::size_t c) {
            const int i = origen[c];
            return leer(s, i, lectura[std::size_t(i)]);
        });
    return r;
}

Valor MotorSqlite::insertarFila(const QString& tabla, const std::vector<QString>& columnas,
                                const std::vector<Valor>& valores) {
    QString sql = QStringLiteral("INSERT INTO ") + citarNombre(tabla);
    if (columnas.empty()) {
        sql += QLatin1String(" DEFAULT VALUES");
    } else {
        QStringList marcas;
        for (std::size_t i = 0; i < columnas.size(); ++i)
            marcas << QStringLiteral("?");
        sql += QLatin1String(" (") + listaDeNombres(columnas, {}) + QLatin1String(") VALUES (") +
               marcas.join(u',') + u')';
    }
    Sentencia s(db_, sql);
    s.enlazar(valores);
    s.ejecutarTodo();
    return Valor(static_cast<long long>(sqlite3_last_insert_rowid(db_)));
}

void MotorSqlite::actualizarFila(const QString& tabla, const Valor& identidad,
                                 const std::vector<QString>& columnas, const std::vector<Valor>& valores) {
    if (columnas.empty()) return;
    Sentencia s(db_, QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_ = ?")
                         .arg(citarNombre(tabla), listaDeNombres(columnas, QStringLiteral(" = ?"))));
    std::vector<Valor> todos = valores;
    todos.push_back(identidad);
    s.enlazar(todos);
    s.ejecutarTodo();
    if (sqlite3_changes64(db_) == 0) filaNoEncontrada(tabla);
}

void MotorSqlite::eliminarFila(const QString& tabla, const Valor& identidad) {
    Sentencia s(db_, QStringLiteral("DELETE FROM %1 WHERE _rowid_ = ?").arg(citarNombre(tabla)));
    s.enlazar({identidad});
    s.ejecutarTodo();
    if (sqlite3_changes64(db_) == 0) filaNoEncontrada(tabla);
}

std::vector<Valor> MotorSqlite::leerFila(const QString& tabla, const Valor& identidad,
                                         const std::vector<QString>& columnas) {
    Sentencia s(db_, QStringLiteral("SELECT * FROM %1 WHERE _rowid_ = ?").arg(citarNombre(tabla)));
    s.enlazar({identidad});
    if (!s.paso()) filaNoEncontrada(tabla);
    std::vector<Valor> fila(columnas.size());
    for (int i = 0; i < s.cantidadColumnas(); ++i) {
        const QString nombre = QString::fromUtf8(sqlite3_column_name(s.get(), i));
        for (std::size_t c = 0; c < columnas.size(); ++c)
            if (columnas[c].compare(nombre, Qt::CaseInsensitive) == 0)
                fila[c] = leer(s, i, lecturaDe(s.get(), i));
    }
    return fila;
}

void MotorSqlite::iniciarTransaccion() {
    ejecutarSqlite(db_, QStringLiteral("BEGIN IMMEDIATE"));
}
void MotorSqlite::confirmarTransaccion() {
    ejecutarSqlite(db_, QStringLiteral("COMMIT"));
}
void MotorSqlite::deshacerTransaccion() {
    ejecutarSqlite(db_, QStringLiteral("ROLLBACK"));
}
bool MotorSqlite::enTransaccion() const {
    return sqlite3_get_autocommit(db_) == 0;
}
Catalogo& MotorSqlite::catalogo() {
    return *puesto_;
}

std::unique_ptr<Motor> crearMotorSqlite(const ParametrosConexion& parametros) {
    return std::make_unique<MotorSqlite>(parametros.archivo);
}

} // namespace platform::db
