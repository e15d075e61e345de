#pragma once

#include <QString>
#include <cstdint>

// The privacy rule of professionals who block their consultations: such a professional is seen
// only by himself and by the users of his exception pairs (`ExceptoConsultas`). A missing flag
// counts as not blocking.
namespace consultations {

// "SELECT id,NomDoc FROM [Lista Doctores] ...": the professionals visible to `usuario`, by
// `prioridad` then name; the doctor filters and combos are filled from it.
QString sentenciaProfesionalesVisibles(std::int32_t usuario);

// " and (...)": the rows of `tabla` (by its `iddoctor`) that `usuario` may see, in the form of the
// active dialect. A row whose professional no longer exists is visible.
QString clausulaPrivacidad(const QString& tabla, std::int32_t usuario);

} // namespace consultations
