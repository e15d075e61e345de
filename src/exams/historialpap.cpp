#include "exams/historialpap.h"

namespace exams {

historialpap::historialpap()
    : VentanaTrabajo(QStringLiteral("Historial de los PAP realizados")),
      lista(nuevo<Grilla>(QStringLiteral("lista"))) {}

void historialpap::listar() {}

} // namespace exams
