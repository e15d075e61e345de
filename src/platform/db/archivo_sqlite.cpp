#include "platform/db/archivo_sqlite.h"

#include "platform/db/errores.h"
#include "platform/db/motor_sqlite.h"
#include "platform/error.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::db {

namespace {

constexpr long kErrorArchivoExiste = 58;
constexpr long kErrorArchivo = 75;        // path/file access error
constexpr int kIdAplicacion = 0x4F52424C; // "ORBL" in the file header

[[noreturn]] void enUso(const QString& archivo) {
    throw Error(
        kErrorBaseEnUso,
        QStringLiteral("La base de datos '%1' está siendo usada por otro usuario o programa. Cierre el "
                       "programa en las demás terminales y vuelva a intentarlo.")
            .arg(archivo));
}

// An SQLite handle closed when it goes.
class Handle {
public:
    Handle(const QString& archivo, int modo) {
        if (sqlite3_open_v2(archivo.toUtf8().constData(), &db_, modo, nullptr) != SQLITE_OK) {
            const QString mensaje = QString::fromUtf8(sqlite3_errmsg(db_));
            const int codigo = sqlite3_errcode(db_);
            sqlite3_close(db_);
            throw Error(codigo,
                        QStringLiteral("No se pudo abrir la base de datos '%1' (%2)").arg(archivo, mensaje));
        }
        prepararHandleSqlite(db_);
    }
    ~Handle() { sqlite3_close_v2(db_); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    sqlite3* get() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

void copiarEsquema(sqlite3* destino) {
    // Tables first, then what depends on them; internal tables come back by themselves.
    for (const char* tipo : {"table", "index", "trigger"}) {
        std::vector<QString> sentencias;
        Sentencia s(destino,
                    QStringLiteral("SELECT sql FROM origen.sqlite_schema WHERE type = ? AND sql IS NOT "
                                   "NULL AND name NOT GLOB 'sqlite_*' ORDER BY rowid"));
        s.enlazar({Valor(tipo)});
        while (s.paso())
            sentencias.push_back(s.columna(0).aTexto());
        for (const QString& sql : sentencias)
            ejecutarSqlite(destino, sql);
    }
}

// Copies the rows of one table that can still be read, stopping at the first damaged page.
void copiarFilasLegibles(sqlite3* destino, const QString& tabla) {
    const QString nombre = citarNombre(tabla);
    try {
        ejecutarSqlite(destino, QStringLiteral("INSERT INTO main.%1 SELECT * FROM origen.%1").arg(nombre));
        return;
    } catch (const Error&) {
    }
    Sentencia lectura(destino, QStringLiteral("SELECT * FROM origen.%1").arg(nombre));
    QStringList marcas;
    for (int i = 0; i < lectura.cantidadColumnas(); ++i)
        marcas << QStringLiteral("?");
    Sentencia escritura(
        destino, QStringLiteral("INSERT OR IGNORE INTO main.%1 VALUES (%2)").arg(nombre, marcas.join(u',')));
    try {
        while (lectura.paso()) {
            std::vector<Valor> fila;
            for (int i = 0; i < lectura.cantidadColumnas(); ++i)
                fila.push_back(lectura.columna(i));
            sqlite3_reset(escritura.get());
            escritura.enlazar(fila);
            escritura.ejecutarTodo();
        }
    } catch (const Error&) {
    }
}

// What a damaged file still gives: its schema and the rows that read.
void recuperar(const QString& origen, const QString& destino) {
    Handle db(destino, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Sentencia adjuntar(db.get(), QStringLiteral("ATTACH DATABASE ? AS origen"));
    adjuntar.enlazar({Valor(origen)});
    adjuntar.ejecutarTodo();
    ejecutarSqlite(db.get(), QStringLiteral("BEGIN"));
    copiarEsquema(db.get());
    std::vector<QString> tablas;
    {
        Sentencia s(db.get(),
                    QStringLiteral("SELECT name FROM main.sqlite_schema WHERE type = 'table' AND name "
                                   "NOT GLOB 'sqlite_*'"));
        while (s.paso())
            tablas.push_back(s.columna(0).aTexto());
    }
    for (const QString& tabla : tablas)
        copiarFilasLegibles(db.get(), tabla);
    ejecutarSqlite(db.get(), QStringLiteral("COMMIT"));
    ejecutarSqlite(db.get(), QStringLiteral("DETACH DATABASE origen"));
}

bool esDano(const Error& e) {
    const long codigo = e.numero() & 0xff;
    return codigo == SQLITE_CORRUPT || codigo == SQLITE_NOTADB;
}

void borrarSiExiste(const QString& archivo) {
    if (QFileInfo::exists(archivo) && !QFile::remove(archivo))
        throw Error(kErrorArchivo, QStringLiteral("No se pudo eliminar el archivo '%1'.").arg(archivo));
}

// A journal left beside a file must never be replayed onto the file that takes its place.
void borrarDiarios(const QString& archivo) {
    for (const char* sufijo : {"-journal", "-wal", "-shm"})
        borrarSiExiste(archivo + QLatin1String(sufijo));
}

// Puts the finished `temporal` in the place of `destino` in one step.
void renombrarSobre(const QString& temporal, const QString& destino) {
    borrarDiarios(destino);
    if (::rename(temporal.toUtf8().constData(), destino.toUtf8().constData()) != 0) {
        QFile::remove(temporal);
        throw Error(kErrorArchivo, QStringLiteral("No se pudo reemplazar el archivo '%1'.").arg(destino));
    }
}

void respaldar(sqlite3* origen, const QString& destino) {
    Handle copia(destino, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_backup* respaldo = sqlite3_backup_init(copia.get(), "main", origen, "main");
    if (!respaldo) throw Error(sqlite3_errcode(copia.get()), QString::fromUtf8(sqlite3_errmsg(copia.get())));
    const int resultado = sqlite3_backup_step(respaldo, -1); // the source's busy timeout applies
    sqlite3_backup_finish(respaldo);
    if (resultado != SQLITE_DONE)
        throw Error(resultado, QStringLiteral("No se pudo copiar la base de datos a '%1' (%2).")
                                   .arg(destino, QString::fromUtf8(sqlite3_errstr(resultado))));
}

} // namespace

QString archivoBloqueo(const QString& archivo) {
    return archivo + QStringLiteral(".bloqueo");
}

int tomarBloqueo(const QString& archivo, bool exclusivo, int esperaMs) {
    const int fd = ::open(archivoBloqueo(archivo).toUtf8().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        throw Error(
            kErrorArchivo,
            QStringLiteral("No se pudo crear el archivo de bloqueo de la base de datos '%1'.").arg(archivo));
    constexpr int kPasoMs = 50;
    for (int esperado = 0;; esperado += kPasoMs) {
        if (::flock(fd, (exclusivo ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) return fd;
        if (errno != EWOULDBLOCK || esperado >= esperaMs) break;
        QThread::msleep(kPasoMs);
    }
    ::close(fd);
    enUso(archivo);
}

UsoExclusivo::UsoExclusivo(const QString& archivo) : descriptor_(tomarBloqueo(archivo, true, 0)) {}

UsoExclusivo::~UsoExclusivo() {
    ::close(descriptor_);
}

void crearBaseVacia(const QString& archivo) {
    if (QFileInfo::exists(archivo))
        throw Error(kErrorArchivoExiste, QStringLiteral("El archivo '%1' ya existe.").arg(archivo));
    Handle db(archivo, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    ejecutarSqlite(db.get(), QStringLiteral("PRAGMA journal_mode = DELETE"));
    ejecutarSqlite(db.get(), QStringLiteral("PRAGMA application_id = %1").arg(kIdAplicacion));
}

void compactarBase(const QString& origen, const QString& destino) {
    if (!QFileInfo(origen).isFile())
        throw Error(SQLITE_CANTOPEN, QStringLiteral("No se encuentra la base de datos '%1'.").arg(origen));
    if (QFileInfo::exists(destino))
        throw Error(kErrorArchivoExiste, QStringLiteral("El archivo '%1' ya existe.").arg(destino));
    UsoExclusivo uso(origen);
    try {
        Handle db(origen, SQLITE_OPEN_READWRITE); // read-write, so that a hot journal is rolled back
        Sentencia vacuum(db.get(), QStringLiteral("VACUUM INTO ?"));
        vacuum.enlazar({Valor(destino)});
        vacuum.ejecutarTodo();
    } catch (const Error& e) {
        borrarSiExiste(destino);
        if (!esDano(e)) throw;
        try {
            recuperar(origen, destino);
        } catch (...) {
            borrarSiExiste(destino);
            throw Error(e.numero(),
                        QStringLiteral("La base de datos '%1' está dañada y no se pudo reparar (%2).")
                            .arg(origen, e.descripcion()));
        }
    }
}

void reemplazarBase(const QString& copia, const QString& destino) {
    if (!QFileInfo(copia).isFile())
        throw Error(SQLITE_CANTOPEN, QStringLiteral("No se encuentra el archivo '%1'.").arg(copia));
    UsoExclusivo uso(destino);
    const QString temporal = destino + QStringLiteral(".nuevo");
    borrarSiExiste(temporal);
    if (!QFile::copy(copia, temporal))
        throw Error(kErrorArchivo,
                    QStringLiteral("No se pudo copiar '%1' junto a '%2'.").arg(copia, destino));
    renombrarSobre(temporal, destino);
}

void copiarEnLinea(const QString& origen, const QString& destino) {
    if (!QFileInfo(origen).isFile())
        throw Error(SQLITE_CANTOPEN, QStringLiteral("No se encuentra la base de datos '%1'.").arg(origen));
    Handle fuente(origen, SQLITE_OPEN_READWRITE); // read-write, so that a hot journal is rolled back
    const QString temporal = destino + QStringLiteral(".nuevo");
    borrarSiExiste(temporal);
    try {
        respaldar(fuente.get(), temporal);
    } catch (const Error&) {
        QFile::remove(temporal);
        throw;
    }
    renombrarSobre(temporal, destino);
}

} // namespace platform::db
