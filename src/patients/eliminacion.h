#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace platform::db {
class Conexion;
}

namespace patients {

// A table that holds rows of patients, and the column that names the patient.
struct TablaPaciente {
    const char* tabla;
    const char* columna;
};

// The tables a patient's deletion empties, in the order of deletion; the attachments of
// `Pacientes Estudios Imagenes` are handled apart, with their files.
const std::vector<TablaPaciente>& tablaspaciente();

// Which patients: those numbered below `numero`, or the one numbered `numero`.
enum class Alcance { MenoresQue, Igual };

// Deletes the patients' rows of every table and of the attachments in one transaction; only once
// it has committed are the attached files (names taken as plain names inside
// `carpetadatos`/Imagenes/Estudios, never a path leading elsewhere) and the photos
// (`carpetadatos`/Imagenes/Fotos/Foto<n>, found by reading that folder) removed. Files that cannot
// be removed are skipped. A failing statement rolls everything back and raises platform::Error.
void eliminarpacientes(platform::db::Conexion& conexion, const QString& carpetadatos, Alcance alcance,
                       std::int32_t numero);

} // namespace patients
