#pragma once

#include "platform/db/conexion.h"

#include <QString>

// The copier that carries the tables of a Jet file to a new server database over two connections:
// values travel as statement parameters, never inside a statement text.
namespace schema::creacion {

// Carries one table: its columns (every one nullable, as the export leaves them), defaults, rows,
// primary key and indexes. `posicion` is the table's place in the catalogue's list; with
// `repararFechas` the dates before 1753 of the repaired columns arrive as 31/12/8888.
void copiarTabla(platform::db::Conexion& origen, platform::db::Conexion& destino, const QString& tabla,
                 int posicion, bool repararFechas);

// Adds `Pacientes.HC` as long text at the end of the table and copies it patient by patient.
void copiarHistorias(platform::db::Conexion& origen, platform::db::Conexion& destino);

} // namespace schema::creacion
