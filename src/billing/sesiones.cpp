#include "billing/sesiones.h"

#include "core/config_consultas.h"
#include "core/verificacion.h"

namespace billing {

using core::encabezar;
using core::kCoberturasPorPrioridad;
using core::llenar;
using core::llenarProfesionalesConMatricula;
using core::numeroConfig;
using core::textoPractica;
using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;

sesiones::sesiones()
    : FiltrosFacturacion(QStringLiteral("Sesiones de los Pacientes")),
      lisdocto(nuevo<Combo>(QStringLiteral("lisdocto"))),
      lispracticas(nuevo<Combo>(QStringLiteral("lispracticas"))),
      lista(nuevo<Grilla>(QStringLiteral("lista"))) {}

void sesiones::listar() {
    if (!core::verificarbase()) return;
    const QString paciente =
        numeroConfig("nuidhc") != 0 ? QStringLiteral(">Nº H.C. ") : ">" + core::tituloid() + QString(4, u' ');
    encabezar(
        *lista,
        "|        |^Fecha Sesión          |>Nº Orden       |<Práctica                                     "
        "|<Cobertura Médica                  |<Médico                                   |" +
            paciente + "|<Paciente                                     |>$ Honorarios  |^Hon. Liq. |");
}

void sesiones::listarcoberesta() {
    if (!core::verificarbase()) return;
    llenar(*listaobra,
           {{QStringLiteral("<Todas las coberturas>"), -1}, {QStringLiteral("<Cobertura No Ingresada>"), 0}},
           kCoberturasPorPrioridad);
    listaobra->asignarIndice(0);
}

void sesiones::listarlisdocto() {
    if (!core::verificarbase()) return;
    llenarProfesionalesConMatricula(*lisdocto);
}

void sesiones::listarpracticas() {
    if (!core::verificarbase()) return;
    llenar(*lispracticas,
           {{QStringLiteral("<Todas las prácticas>"), -1}, {QStringLiteral("<Práctica No Ingresada>"), 0}},
           QStringLiteral("SELECT * FROM [Lista Nomenclador] ORDER BY codigo"), textoPractica);
    lispracticas->asignarIndice(0);
}

} // namespace billing
