#include "exams/historialsignos.h"

namespace exams {

historialsignos::historialsignos()
    : VentanaTrabajo(QStringLiteral("Historial de Signos Vitales")),
      lista(nuevo<Grilla>(QStringLiteral("lista"))) {}

void historialsignos::listar() {}

} // namespace exams
