#include "exams/esquemacolpos.h"

namespace exams {

esquemacolpos::esquemacolpos()
    : VentanaTrabajo(QStringLiteral("Examen Colposcópico")), lista(nuevo<Combo>(QStringLiteral("lista"))) {}

void esquemacolpos::listaresquecolpos() {}

} // namespace exams
