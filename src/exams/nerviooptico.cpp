#include "exams/nerviooptico.h"

namespace exams {

nerviooptico::nerviooptico()
    : VentanaTrabajo(QStringLiteral("Nervio Óptico")), lista(nuevo<Combo>(QStringLiteral("lista"))) {}

void nerviooptico::listarnerviooptico() {}

} // namespace exams
