#include "exams/odontograma.h"

namespace exams {

odontograma::odontograma()
    : VentanaTrabajo(QStringLiteral("Odontograma")), odonto(nuevo<Dibujo>(QStringLiteral("odonto"))),
      lisdocto(nuevo<Combo>(QStringLiteral("lisdocto"))), verodo(nuevo<Combo>(QStringLiteral("verodo"))) {
    verodo->agregar(QStringLiteral("Odontograma Inicial"));
    verodo->agregar(QStringLiteral("Odontograma Actual"));
}

void odontograma::listarlisdocto() {}

} // namespace exams
