#include "documents/certificadoshistorial.h"

namespace documents {

certificadoshistorial::certificadoshistorial()
    : VentanaTrabajo(QStringLiteral("Informes, Notas, Certificados, Recetas, Cartas, Solicitudes, etc.")),
      lista(nuevo<Grilla>(QStringLiteral("lista"))) {}

void certificadoshistorial::listar() {}

} // namespace documents
