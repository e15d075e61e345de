#include "history/cirugias.h"

namespace history {

cirugias::cirugias()
    : VentanaTrabajo(QStringLiteral("Cirugías Realizadas")), lista(nuevo<Combo>(QStringLiteral("lista"))) {}

void cirugias::cargar() {}

} // namespace history
