#include "exams/graficasp.h"

namespace exams {

graficasp::graficasp()
    : VentanaTrabajo(QStringLiteral("Controles Antropométricos")),
      paciente(nuevo<QLabel>(QStringLiteral("paciente"))), edad(nuevo<QLabel>(QStringLiteral("edad"))),
      lista(nuevo<Grilla>(QStringLiteral("lista"))) {}

void graficasp::listarcontroles() {}

} // namespace exams
