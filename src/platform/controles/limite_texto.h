#pragma once

class QLineEdit;

namespace platform::controles {

// A text box's maximum length as the original had it: it stops what the user types or pastes,
// while text set by code (a stored value loaded into the box) stays whole. The toolkit's own
// maximum length cuts both, so a longer stored value would be saved back cut.
// A validator the box already has keeps working behind the limit; set it before the limit
// (a validator set afterwards replaces the limit). 0 or less removes the limit.
void limitarTexto(QLineEdit* caja, int maximo);
int limiteTexto(const QLineEdit* caja);

} // namespace platform::controles
