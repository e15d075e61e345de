#pragma once

#include <QString>

namespace core {

// Compacts and repairs `Datos.mdb` of the data folder through the copy `Datos2.mdb`, which then
// takes its place. 1 when the compacted copy replaced the file; else the error is shown and 0.
// No connection may hold the file meanwhile.
short compactarbase(const QString& carpetadatos);

// The same for any database file: the copy is made beside it, named as the file with "2" after
// its base name (Datos.mdb, Datos2.mdb).
short compactarArchivo(const QString& archivo);

} // namespace core
