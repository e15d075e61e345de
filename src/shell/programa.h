#pragma once

namespace shell {

// Gives the start-up the services of the layers above core (schema upgrades, the main window and
// the login window).
void prepararPrograma();

} // namespace shell
