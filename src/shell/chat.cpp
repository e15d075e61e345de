#include "shell/sistema.h"

namespace shell {

void sistema::tiempo_Timer() {}

void sistema::menchat_Click() {}

} // namespace shell
