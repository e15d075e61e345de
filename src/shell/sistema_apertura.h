#pragma once

// The steps every menu button of the main window shares: the database check, bringing an open
// window forward, the active user's right, the busy pointer, and filling a target's controls.

#include "core/ubicacion.h"
#include "core/ventanas.h"
#include "platform/controles/lista.h"

#include <QString>
#include <optional>

namespace shell::apertura {

inline const QString kMenuGeneral = QStringLiteral("Menú General");

using core::PunteroOcupado;

// The database check; false when it failed (and said why).
bool baseusable();

// Shown by its own flag, whether or not the main window is on screen yet.
bool mostrada(const core::Ventana& ventana);

// The open window, brought forward when it is enabled; true when there is one and the click ends
// there. `soloVisible` counts only a window that is shown.
bool traeralfrente(core::Ventana* abierta, bool soloVisible = false);
template <class T> bool traeralfrente(bool soloVisible = false) {
    return traeralfrente(core::cargada<T>(), soloVisible);
}

// The active user's row and right: "SELECT <columna> FROM [Lista Doctores] WHERE id = <activo>".
// Without a row, or with the column at 0, the matching message is shown and false returned.
bool permitido(const QString& columna);
// Only the active user's row ("SELECT <columnas> ..."), with the first message when it is missing.
bool usuarioexiste(const QString& columnas = QStringLiteral("id"));
void mostrarsinusuario();
void mostrarsinpermiso();

// Shows the window, centred first, and logs the opening in the access log.
void mostraryregistrar(core::Ventana& ventana, const QString& accion, double margenancho = 0);

// Today and the first of this month, "dd/mm/yyyy".
QString hoy();
QString primerodelmes();

// The age filters of the patient windows: "0" / "<max>" and then 1 to 120, the first chosen.
void llenaredades(platform::controles::Combo& edad1, platform::controles::Combo& edad2);

} // namespace shell::apertura
