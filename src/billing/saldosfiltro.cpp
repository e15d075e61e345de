#include "billing/saldosfiltro.h"

#include "core/verificacion.h"

namespace billing {

using core::kCoberturasPorPrioridad;
using core::llenar;
using core::llenarProfesionales;
using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;

saldosfiltro::saldosfiltro()
    : VentanaTrabajo(QStringLiteral("Saldo de Pacientes y Coberturas Médicas")),
      Label6315(nuevo<QLabel>(QStringLiteral("Label6315"), QStringLiteral("Desde Nº ID:"))),
      inipaci(nuevo<QLineEdit>(QStringLiteral("inipaci"))),
      Label6316(nuevo<QLabel>(QStringLiteral("Label6316"), QStringLiteral("Hasta Nº ID:"))),
      finpaci(nuevo<QLineEdit>(QStringLiteral("finpaci"))),
      inifecha(nuevo<QLineEdit>(QStringLiteral("inifecha"))),
      finfecha(nuevo<QLineEdit>(QStringLiteral("finfecha"))),
      lisdocto(nuevo<Combo>(QStringLiteral("lisdocto"))),
      listaobra(nuevo<Combo>(QStringLiteral("listaobra"))) {}

void saldosfiltro::listarcoberesta() {
    if (!core::verificarbase()) return;
    llenar(*listaobra, {{QStringLiteral("<Todas las coberturas>"), -1}}, kCoberturasPorPrioridad);
    listaobra->asignarIndice(0);
}

void saldosfiltro::listarlisdocto() {
    if (!core::verificarbase()) return;
    llenarProfesionales(*lisdocto);
}

} // namespace billing
