#include "shell/sistema.h"

namespace shell {

void sistema::imprimirrecibo(std::int32_t, const QString&, const QString&, double, int) {}

void sistema::imprimirreciboturno(std::int32_t, const QString&, const QString&, const QString&) {}

} // namespace shell
