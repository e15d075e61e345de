#include "users/registro.h"

namespace users {

void registrarVentanas() {}

} // namespace users
