#pragma once

// The backups of the main window without the window: the automatic copies of the embedded
// database file, and the server backup file `Datos.bak` written by the server's dump tool.

#include "core/archivos_estacion.h"

#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace shell::respaldos {

// How many automatic copies are kept.
inline constexpr int kCopiasConservadas = 10;

// "Backup Datos (yyyymmddhhnn).mdb" for that moment (hour 00 to 23).
QString nombreRespaldo(const QDateTime& momento);

// The automatic copies directly in `carpeta`, oldest first (the stamp has a fixed width).
QStringList listarRespaldos(const QString& carpeta);

// Copies `carpeta`/Datos.mdb, consistent while other connections write it, to its name for
// `momento` (replacing a copy of that name), and only then deletes the oldest other copies so
// that ten remain, the new one among them. A failed copy raises platform::Error and deletes
// nothing. Returns the new copy's name.
QString respaldarBase(const QString& carpeta, const QDateTime& momento);

// The workstation holds the database: it is no network client, or a client without server folder.
bool tieneLaBase(const core::RegistroRuta& ruta);

// `Config.hacerbackupautomatico` (last row) holds the number 1; errors reach the caller.
bool backupAutomatico();

// How the dump tool is run for the connection values of the process (`servidorsql`,
// `usuariosql`, `clavesql`, `basesql`): every connection value, the password included, goes in
// the child's environment; the arguments are the archive format and `archivo` alone.
struct OrdenVolcado {
    QString programa;
    QStringList argumentos;
    QProcessEnvironment entorno;
};
OrdenVolcado ordenVolcado(const QString& archivo);

// Writes the server backup `carpeta`/Datos.bak (the dump tool's custom archive), replacing the
// file only once the new one is complete. A failure raises platform::Error with the tool's words.
void volcarBase(const QString& carpeta);

// The fixed folder of the exit backup: "BackupSQL-Orbelia" in the user's home folder.
QString carpetaRespaldoSalida();

} // namespace shell::respaldos
