#pragma once

#include "core/ubicacion.h"

#include <cstdint>

namespace patients {

// The two steps every window that opens a patient's record shares (the chooser, the listing, the
// appointment books, the bed board).

// True when a patient record window (full or reduced) is shown: the user has been told, and that
// window moved into sight at `lugar` (twips), the top-left corner unless the caller says otherwise;
// the caller abandons its action. A loaded but hidden one does not count.
bool verificarfichaabierta(const core::Posicion& lugar = {0, 0});

// Prepares and shows the record window, or the reduced view for a user who works with it, for the
// patient `nrohc`, or empty for a new patient (`nuevo`; `nrohc` is then not used). The caller has
// run `verificarfichaabierta` and, for a stored patient, found the patient's row.
void abrirfichapaciente(std::int32_t nrohc, bool nuevo);

} // namespace patients
