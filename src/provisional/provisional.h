#pragma once

namespace provisional {

// Registers the stand-in work windows that the main window's buttons open until each window's own
// subsystem registers the full one under the same name.
//
// A stand-in holds only the controls and procedures that its openers use, named as the full
// window names them. An element `nombre(i)` of a control array is a control named `nombre`
// followed by the index, without parentheses: `fechadia(43)` is "fechadia43", `Label63(15)` is
// "Label6315".
void registrarVentanas();

} // namespace provisional
