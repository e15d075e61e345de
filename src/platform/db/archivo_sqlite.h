#pragma once

#include <QString>
#include <memory>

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

// Exclusive use of a database file while the object lives.
class UsoExclusivo {
public:
    explicit UsoExclusivo(const QString& archivo);
    ~UsoExclusivo();
    UsoExclusivo(const UsoExclusivo&) = delete;
    UsoExclusivo& operator=(const UsoExclusivo&) = delete;

private:
    int descriptor_ = -1;
};

// The lock file beside a database file, and a lock on it: shared for a connection, exclusive for
// the operations above. Returns the descriptor that holds the lock (closing it releases the lock);
// waits at most `esperaMs` and then fails with kErrorBaseEnUso.
QString archivoBloqueo(const QString& archivo);
int tomarBloqueo(const QString& archivo, bool exclusivo, int esperaMs);

} // namespace platform::db
