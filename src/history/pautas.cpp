#include "history/pautas.h"

namespace history {

pautas::pautas() : VentanaTrabajo(QStringLiteral("Pautas Madurativas")) {}

void pautas::cargarpautas() {}

} // namespace history
