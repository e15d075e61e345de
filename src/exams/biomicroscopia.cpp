#include "exams/biomicroscopia.h"

namespace exams {

biomicroscopia::biomicroscopia()
    : VentanaTrabajo(QStringLiteral("Biomicroscopía")), lista(nuevo<Combo>(QStringLiteral("lista"))) {}

void biomicroscopia::listarbiomicroscopia() {}

} // namespace exams
