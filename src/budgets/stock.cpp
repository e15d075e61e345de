#include "budgets/stock.h"

#include "core/usuarios_consultas.h"

namespace budgets {

stock::stock()
    : VentanaTrabajo(QStringLiteral("Stock de cada Médico")),
      lisdocto(nuevo<Combo>(QStringLiteral("lisdocto"))) {}

// The professionals, on the one the active user works for (the first when that one is not listed).
void stock::listarlisdocto() {
    core::llenar(*lisdocto, {},
                 QStringLiteral(
                     "SELECT id,NomDoc FROM [Lista Doctores] WHERE tipo = 0 ORDER BY prioridad DESC, NomDoc"),
                 core::columnaRecortada("NomDoc"));
    if (lisdocto->cantidad() > 0) core::elegirDato(*lisdocto, core::medicoefectivo(), 0, 0);
}

} // namespace budgets
