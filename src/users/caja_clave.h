#pragma once

#include <QChar>
#include <functional>

class QLineEdit;

namespace users {

// The password boxes of the login, the change of user and the administrator gate: "*" for every
// character, at most kLargoMaximoClave characters, only the codes 48 to 122 and Backspace reach it,
// and Enter runs `aceptar` (then goes no further). Pasting and dropping obey the same limits.
void prepararcajaclave(QLineEdit& caja, std::function<void()> aceptar);

// True for the characters a password may hold (codes 48 to 122).
bool caracterdeclave(QChar caracter);

} // namespace users
