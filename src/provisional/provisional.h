#pragma once

namespace provisional {

// Registers the stand-in work windows that the main window's buttons open until each window's own
// subsystem registers the full one under the same name.
//
// A stand-in holds only the controls and procedures that its openers use, named as the full
// window names them.
void registrarVentanas();

} // namespace provisional
