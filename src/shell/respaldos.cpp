#include "shell/sistema.h"

namespace shell {

void sistema::mencopia_Click() {}

void sistema::timerbackup_Timer() {}

void sistema::respaldoalsalir() {}

} // namespace shell
