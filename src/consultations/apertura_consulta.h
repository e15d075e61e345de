#pragma once

#include <cstdint>

namespace consultations {

enum class ModoConsulta { Nueva, Ver };

// The consultation window set-up for a new consultation or a view of the list's selected one: the
// module state, the mode's record, the combos and lists, the preferences, and the window shown with
// the list disabled until it closes. A failure takes back the provisional row, leaves the list
// usable and shows the standard error box.
void abrirconsulta(ModoConsulta modo);

} // namespace consultations
