#pragma once

namespace users {

// Makes the users, login, change-of-user, administrator-gate and access-log windows known to the
// window registry.
void registrarVentanas();

} // namespace users
