#pragma once

namespace provisional {

// Registers the stand-in work windows that the main window's buttons open until each window's own
// subsystem registers the full one under the same name.
void registrarVentanas();

} // namespace provisional
