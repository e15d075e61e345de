#include "exams/fondodeojo.h"

namespace exams {

fondodeojo::fondodeojo()
    : VentanaTrabajo(QStringLiteral("Fondo de Ojos")), lista(nuevo<Combo>(QStringLiteral("lista"))) {}

void fondodeojo::listarfondodeojo() {}

} // namespace exams
