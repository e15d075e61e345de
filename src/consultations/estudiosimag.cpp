#include "consultations/estudiosimag.h"

namespace consultations {

estudiosimag::estudiosimag()
    : VentanaTrabajo(QStringLiteral("Archivos del paciente")), lista(nuevo<Grilla>(QStringLiteral("lista"))) {
}

void estudiosimag::listar() {}

} // namespace consultations
