#pragma once

class QKeyEvent;
class QLineEdit;

namespace obstetrics {

// A key press that a date box discards: it types a character other than Backspace, "/" or a digit
// (a clipboard key included). Keys that type nothing, such as the arrows, pass.
bool rechazaTeclaFecha(const QKeyEvent& tecla);

// A key press that a digits-only box discards: it types a character other than Backspace or a
// digit (a clipboard key included).
bool rechazaTeclaDigito(const QKeyEvent& tecla);

// The key rule of a number box: digits and Backspace pass, a point or comma enters the regional
// separator once, everything else that types (the clipboard keys included) is dropped. True when
// the key was handled here and must not reach the box.
bool filtrarTeclaDecimal(QLineEdit& caja, const QKeyEvent& tecla);

} // namespace obstetrics
