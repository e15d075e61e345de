#include "red/red.h"

namespace red {

void registrarVentanas() {}

} // namespace red
