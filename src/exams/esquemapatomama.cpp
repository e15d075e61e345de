#include "exams/esquemapatomama.h"

namespace exams {

esquemapatomama::esquemapatomama()
    : VentanaTrabajo(QStringLiteral("Examen Mamario")), lista(nuevo<Combo>(QStringLiteral("lista"))) {}

void esquemapatomama::cargar() {}

} // namespace exams
