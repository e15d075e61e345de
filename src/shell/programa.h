#pragma once

namespace shell {

// Makes the main program's windows reachable by name and gives the start-up the services of the
// layers above core (schema upgrades, the main window's status bar and buttons).
void prepararPrograma();

} // namespace shell
