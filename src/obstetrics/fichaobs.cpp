#include "obstetrics/fichaobs.h"

namespace obstetrics {

fichaobs::fichaobs() : VentanaTrabajo(QStringLiteral("Ficha Obstétrica")) {}

void fichaobs::cargar() {}

} // namespace obstetrics
