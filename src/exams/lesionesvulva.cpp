#include "exams/lesionesvulva.h"

namespace exams {

lesionesvulva::lesionesvulva()
    : VentanaTrabajo(QStringLiteral("Lesiones de Vulva")), lista(nuevo<Combo>(QStringLiteral("lista"))) {}

void lesionesvulva::listarlesionesvulva() {}

} // namespace exams
