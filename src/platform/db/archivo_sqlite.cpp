#include "platform/db/archivo_sqlite.h"

#include "platform/db/errores.h"
#include "platform/db/motor_sqlite.h"
#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::db {

namespace {

constexpr long kErrorArchivoExiste = 58;
constexpr long kErrorArchivo = 75;        // path/file access error
constexpr int kIdAplicacion = 0x4F52424C; // "ORBL" in the file header
constexpr int kEsperaCopiaMs = 8000;

constexpr int kPrestado = -2; // a shared lock covered by this process's own exclusive use

[[noreturn]] void enUso(const QString& archivo) {
    throw ErrorApertura(
        CausaApertura::EnUso, kErrorBaseEnUso,
        QStringLiteral("La base de datos '%1' está siendo usada por otro usuario o programa. Cierre el "
                       "programa en las demás terminales y vuelva a intentarlo.")
            .arg(archivo));
}

// An SQLite handle closed when it goes.
class Handle {
public:
    Handle(const QString& archivo, int modo) {
        if (modo & SQLITE_OPEN_CREATE) crearArchivoPrivado(archivo);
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

void borrarConDiario(const QString& archivo) {
    borrarSiExiste(archivo);
    borrarDiarios(archivo);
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

// The locks this process holds through its own exclusive uses, by file: while one is held, the
// process's own connections to that file take no lock of their own (they would wait for
// themselves); when the last exclusive use ends and such connections remain, the lock becomes
// shared for them.
struct UsoDelProceso {
    int descriptor = -1;
    int exclusivos = 0;
    int prestamos = 0;
};

std::mutex& mutexUsos() {
    static std::mutex m;
    return m;
}

std::map<QString, UsoDelProceso>& usosDelProceso() {
    static std::map<QString, UsoDelProceso> usos;
    return usos;
}

QString claveUso(const QString& archivo) {
    const QFileInfo info(archivo);
    const QString canonica = info.canonicalFilePath();
    return canonica.isEmpty() ? info.absoluteFilePath() : canonica;
}

bool permisoDenegado(int codigo) {
    return codigo == EACCES || codigo == EPERM || codigo == EROFS;
}

int abrirArchivoBloqueo(const QString& archivo) {
    const QByteArray nombre = QFile::encodeName(archivoBloqueo(archivo));
    int fd = ::open(nombre.constData(), O_RDWR | O_CREAT | O_CLOEXEC, kPermisosPrivados);
    if (fd < 0 && permisoDenegado(errno) && QFileInfo::exists(archivoBloqueo(archivo)))
        fd = ::open(nombre.constData(), O_RDONLY | O_CLOEXEC); // a lock needs no write access
    if (fd < 0) {
        const int codigo = errno;
        const QString carpeta = QFileInfo(archivo).absolutePath();
        throw ErrorApertura(
            permisoDenegado(codigo) ? CausaApertura::CarpetaSoloLectura : CausaApertura::Otra, kErrorArchivo,
            QStringLiteral("No se pudo crear el archivo de bloqueo de la base de datos '%1' (%2).")
                .arg(archivo, QString::fromLocal8Bit(std::strerror(codigo))),
            carpeta);
    }
    restringirDescriptor(fd);
    return fd;
}

bool bloquear(int fd, bool exclusivo, int esperaMs) {
    constexpr int kPasoMs = 50;
    for (int esperado = 0;; esperado += kPasoMs) {
        if (::flock(fd, (exclusivo ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) return true;
        if ((errno != EWOULDBLOCK && errno != EINTR) || esperado >= esperaMs) return false;
        QThread::msleep(kPasoMs);
    }
}

} // namespace

void crearArchivoPrivado(const QString& archivo) {
    const int fd =
        ::open(QFile::encodeName(archivo).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, kPermisosPrivados);
    if (fd < 0) return; // the engine that opens it next reports why
    restringirDescriptor(fd);
    ::close(fd);
}

void restringirDescriptor(int descriptor, mode_t limite) {
    struct stat estado {};
    if (::fstat(descriptor, &estado) != 0) return;
    const mode_t actual = estado.st_mode & 07777;
    if ((actual & ~limite) != 0) ::fchmod(descriptor, actual & limite);
}

void restringirPermisos(const QString& archivo, mode_t limite) {
    const int fd = ::open(QFile::encodeName(archivo).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    restringirDescriptor(fd, limite);
    ::close(fd);
}

QString archivoBloqueo(const QString& archivo) {
    return archivo + QStringLiteral(".bloqueo");
}

int tomarBloqueo(const QString& archivo, bool exclusivo, int esperaMs) {
    const QString clave = claveUso(archivo);
    {
        const std::lock_guard<std::mutex> guardia(mutexUsos());
        auto& usos = usosDelProceso();
        if (auto it = usos.find(clave); it != usos.end()) {
            if (exclusivo) {
                if (it->second.exclusivos == 0) enUso(archivo); // this process's own connections hold it
                ++it->second.exclusivos;
            } else {
                ++it->second.prestamos;
            }
            return kPrestado;
        }
    }
    const int fd = abrirArchivoBloqueo(archivo);
    if (!bloquear(fd, exclusivo, esperaMs)) {
        ::close(fd);
        enUso(archivo);
    }
    if (exclusivo) {
        const std::lock_guard<std::mutex> guardia(mutexUsos());
        usosDelProceso()[clave] = UsoDelProceso{fd, 1, 0};
        return kPrestado;
    }
    return fd;
}

void soltarBloqueo(const QString& archivo, int descriptor, bool exclusivo) {
    if (descriptor != kPrestado) {
        if (descriptor >= 0) ::close(descriptor);
        return;
    }
    const std::lock_guard<std::mutex> guardia(mutexUsos());
    auto& usos = usosDelProceso();
    const auto it = usos.find(claveUso(archivo));
    if (it == usos.end()) return;
    UsoDelProceso& uso = it->second;
    (exclusivo ? uso.exclusivos : uso.prestamos) -= 1;
    if (uso.exclusivos > 0) return;
    if (uso.prestamos > 0) {
        if (exclusivo)
            while (::flock(uso.descriptor, LOCK_SH) != 0 && errno == EINTR) {
            }
        return;
    }
    ::close(uso.descriptor);
    usos.erase(it);
}

UsoExclusivo::UsoExclusivo(const QString& archivo, int esperaMs)
    : archivo_(archivo), descriptor_(tomarBloqueo(archivo, true, esperaMs)) {}

UsoExclusivo::~UsoExclusivo() {
    soltarBloqueo(archivo_, descriptor_, true);
}

void borrarCopiasAbandonadas(const QString& carpeta) {
    const QDir dir(carpeta);
    for (const QString& nombre : dir.entryList({QStringLiteral("*.mdb.nuevo")}, QDir::Files | QDir::Hidden)) {
        const QString ruta = dir.filePath(nombre);
        const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        // A copy still being written is locked by its writer.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            QFile::remove(ruta);
            borrarDiarios(ruta);
        }
        ::close(fd);
    }
    for (const QString& nombre :
         dir.entryList({QStringLiteral("*.mdb.nuevo-journal")}, QDir::Files | QDir::Hidden)) {
        const QString ruta = dir.filePath(nombre);
        if (!QFileInfo::exists(ruta.chopped(8))) QFile::remove(ruta);
    }
}

void borrarRestos(const QString& archivo) {
    UsoExclusivo uso(archivo);
    const QFileInfo info(archivo);
    borrarConDiario(info.dir().filePath(info.completeBaseName() + QStringLiteral("2.") + info.suffix()));
    borrarConDiario(archivo + QStringLiteral(".nuevo"));
    borrarCopiasAbandonadas(info.absolutePath());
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
    borrarDiarios(destino);
    crearArchivoPrivado(destino);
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
    borrarConDiario(temporal);
    if (!QFile::copy(copia, temporal))
        throw Error(kErrorArchivo,
                    QStringLiteral("No se pudo copiar '%1' junto a '%2'.").arg(copia, destino));
    restringirPermisos(temporal);
    renombrarSobre(temporal, destino);
}

void copiarEnLinea(const QString& origen, const QString& destino) {
    if (!QFileInfo(origen).isFile())
        throw Error(SQLITE_CANTOPEN, QStringLiteral("No se encuentra la base de datos '%1'.").arg(origen));
    // Held shared, so that no exclusive task (a compaction, a restore) swaps the file meanwhile.
    const int bloqueo = tomarBloqueo(origen, false, kEsperaCopiaMs);
    struct Soltar {
        const QString& archivo;
        int descriptor;
        ~Soltar() { soltarBloqueo(archivo, descriptor, false); }
    } soltar{origen, bloqueo};
    Handle fuente(origen, SQLITE_OPEN_READWRITE); // read-write, so that a hot journal is rolled back
    const QString temporal = destino + QStringLiteral(".nuevo");
    borrarConDiario(temporal);
    borrarCopiasAbandonadas(QFileInfo(destino).absolutePath());
    // The copy is locked while it is written, so that only an abandoned one is ever taken away.
    crearArchivoPrivado(temporal);
    const int marca = ::open(QFile::encodeName(temporal).constData(), O_RDONLY | O_CLOEXEC);
    if (marca >= 0) ::flock(marca, LOCK_EX | LOCK_NB);
    struct Cerrar {
        int fd;
        ~Cerrar() {
            if (fd >= 0) ::close(fd);
        }
    } cerrar{marca};
    try {
        respaldar(fuente.get(), temporal);
    } catch (const Error&) {
        QFile::remove(temporal);
        throw;
    }
    renombrarSobre(temporal, destino);
}

} // namespace platform::db
