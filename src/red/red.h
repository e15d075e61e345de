#pragma once

namespace red {

// Makes the network and database settings window known to the window registry.
void registrarVentanas();

} // namespace red
