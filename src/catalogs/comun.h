#pragma once

#include "core/errores_ui.h"
#include "core/ventanas.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

namespace platform::db {
class Valor;
}

// What the coded-list window and its editor share.
namespace catalogs {

// The active user's row of `Lista Doctores` with every right of `columnas`: without the row,
// "Defina un Usuario Activo válido..."; with one of them at 0, the permission message; both
// critical under "Atención...". Only a 0 refuses.
bool permitido(std::initializer_list<const char*> columnas);

// A message box with an OK button.
void avisar(const QString& texto, const QString& titulo, bool critico = true);

// Runs `escrituras` as one transaction of `core::conexion` (platform::db::enTransaccion).
void enTransaccion(const std::function<void()>& escrituras);

// The fixed entries of the selectors.
const QStringList& especialidades(); // 23: "<Definidas por el Usuario>" .. "Virosis"
const QStringList& presentaciones(); // 29: "" .. "tabletas"
const QStringList& tiposEstudio();   // "Estudios radiográficos", "Estudios de laboratorio", "Otros estudios"
const QStringList& tiposVacuna();    // "Vacunas Oficiales", "Vacunas Especiales", "Otras Vacunas"

// The help box of the list window and of its editor: the priority paragraph, and for the two-level
// kinds the secondary-item paragraph.
void mostrarAyuda(int codigo);

// The item id of a tree key: the key trimmed, without its first character, read as a number.
int idDeClave(const QString& clave);
// The number at the start of a text, as the original's Val read it: blanks skipped, a sign, digits
// and a full stop; 0 when there is none.
double valor(const QString& texto);
// A whole number from `valor`, rounded half to even.
int entero(const QString& texto);
// A number in the regional format without thousands separators, to `digitos` significant digits.
QString textoRegional(double numero, int digitos);
// The regional decimal separator: the one the key rules type and the conversions read.
QChar separadordecimal();
// A column's text trimmed; empty for a null.
QString recortado(const platform::db::Valor& valor);

} // namespace catalogs
