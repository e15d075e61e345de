#pragma once

#include <QString>

// Where a workstation's database file lies and whether a file is a database of this system.
namespace red {

// The database file of a folder: "Datos.mdb" directly under it, whether or not the folder is
// written with a trailing separator.
QString archivoBase(const QString& carpeta);

// The data folder a folder names: the folder without its trailing separator.
QString carpetaDatos(const QString& carpeta);

// True when `archivo` holds a table named exactly "CIE10" (letter case counts). The file is only
// read: no lock, journal or other file is created beside it. A file that is no database raises
// platform::Error with the engine's number.
bool esBaseCompatible(const QString& archivo);

} // namespace red
