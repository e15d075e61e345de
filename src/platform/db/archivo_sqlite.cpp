#include "platform/db/archivo_sqlite.h"

namespace platform::db {

void crearBaseVacia(const QString&) {}
void compactarBase(const QString&, const QString&) {}
void reemplazarBase(const QString&, const QString&) {}
UsoExclusivo::UsoExclusivo(const QString&) {}
UsoExclusivo::~UsoExclusivo() {}

} // namespace platform::db
