#include "provisional/provisional.h"

namespace provisional {

void registrarVentanas() {}

} // namespace provisional
