#pragma once

#include <QString>
#include <memory>
#include <sys/types.h>

namespace platform::db {

// The embedded database file and the operations that need it to themselves. Every connection to
// a file holds a shared lock on a lock file beside it; exclusive use is taken without waiting and
// refused with kErrorBaseEnUso while any other connection (of this or another process) holds it.

// Creates a new, empty database file (the only way the layer creates one: opening never does).
void crearBaseVacia(const QString& archivo);

// Writes a compacted copy of `origen` to `destino` (which must not exist), repairing what the
// engine can recover; `origen` is left unchanged. Refused while `origen` is in use.
void compactarBase(const QString& origen, const QString& destino);

// Copies `copia` over `destino`, under exclusive use of `destino`; a stale journal of the old
// file is never replayed onto the new one.
void reemplazarBase(const QString& copia, const QString& destino);

// Copies `origen` to `destino` (replacing it) through the engine's online backup, so the copy is
// consistent while other connections read and write `origen`.
void copiarEnLinea(const QString& origen, const QString& destino);

// Exclusive use of a database file while the object lives, waiting at most `esperaMs` for it.
// It nests within one process, and this process's connections opened meanwhile work under it
// (and keep a shared lock when it ends).
class UsoExclusivo {
public:
    explicit UsoExclusivo(const QString& archivo, int esperaMs = 0);
    ~UsoExclusivo();
    UsoExclusivo(const UsoExclusivo&) = delete;
    UsoExclusivo& operator=(const UsoExclusivo&) = delete;

private:
    QString archivo_;
    int descriptor_ = -1;
};

// The lock file beside a database file, and a lock on it: shared for a connection, exclusive for
// the operations above. Returns what `soltarBloqueo` releases; waits at most `esperaMs` and then
// fails with kErrorBaseEnUso (an ErrorApertura of cause EnUso). A lock file that cannot be made
// is an ErrorApertura too.
QString archivoBloqueo(const QString& archivo);
int tomarBloqueo(const QString& archivo, bool exclusivo, int esperaMs);
void soltarBloqueo(const QString& archivo, int descriptor, bool exclusivo);

// What a killed compaction, restore or backup left beside `archivo` (its "2" copy, its ".nuevo"
// copy, the backups' ".mdb.nuevo" copies, and their journals), removed under exclusive use.
void borrarRestos(const QString& archivo);
// The backup copies ("*.mdb.nuevo") that no one is writing any more in `carpeta`, with journals.
void borrarCopiasAbandonadas(const QString& carpeta);

// Database files, their copies and lock files: never open to other accounts, whatever the umask.
inline constexpr mode_t kPermisosPrivados = 0660;
// Creates `archivo` empty when missing, with kPermisosPrivados.
void crearArchivoPrivado(const QString& archivo);
// Takes away the bits of the file's mode outside `limite`.
void restringirPermisos(const QString& archivo, mode_t limite = kPermisosPrivados);
void restringirDescriptor(int descriptor, mode_t limite = kPermisosPrivados);

} // namespace platform::db
