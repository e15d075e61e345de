#pragma once

#include <QString>
#include <optional>

// The files of the resources library: one shared folder under the data folder, `Imagenes/Graficos`.
namespace catalogs {

QString carpetaRecursos();
// The full path of a stored file name (trimmed); nothing when the name is empty or would reach
// outside the folder (a folder part, "." or ".."), since any workstation may have written it.
std::optional<QString> rutaRecurso(const QString& nombre);
// Deletes the named file of the folder; a name outside it, or a missing file, is passed over.
void borrarRecurso(const QString& nombre);

} // namespace catalogs
