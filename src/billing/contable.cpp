#include "billing/contable.h"

#include "core/verificacion.h"

namespace billing {

using core::kCoberturasPorPrioridad;
using core::llenar;
using core::llenarProfesionales;
using core::llenarProfesionalesConMatricula;
using core::textoPractica;
using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;

contable::contable()
    : FiltrosFacturacion(QStringLiteral("Ordenes de los Pacientes")),
      coberturasselec(nuevo<Lista>(QStringLiteral("coberturasselec"))),
      lisdocto(nuevo<Combo>(QStringLiteral("lisdocto"))),
      lisdocto2(nuevo<Combo>(QStringLiteral("lisdocto2"))),
      lisderivadores(nuevo<Combo>(QStringLiteral("lisderivadores"))),
      lispracticas(nuevo<Combo>(QStringLiteral("lispracticas"))),
      practicasselec(nuevo<Lista>(QStringLiteral("practicasselec"))),
      lista(nuevo<Grilla>(QStringLiteral("lista"))) {
    for (Lista* oculta : {coberturasselec, practicasselec}) {
        oculta->asignarCasillas(true);
        oculta->setVisible(false);
    }
}

void contable::listar() {
    if (!core::verificarbase()) return;
    lista->limpiarFilas();
}

void contable::listarcoberesta() {
    if (!core::verificarbase()) return;
    llenar(*coberturasselec, {}, kCoberturasPorPrioridad);
    llenar(*listaobra,
           {{QStringLiteral("<Todas las coberturas>"), -1},
            {QStringLiteral("<Seleccionar varias coberturas>"), 0},
            {QStringLiteral("<Cobertura No Ingresada>"), 0}},
           kCoberturasPorPrioridad);
    listaobra->asignarIndice(0);
}

void contable::listarlisderivadores() {
    if (!core::verificarbase()) return;
    llenar(*lisderivadores,
           {{QStringLiteral("<Todos los derivadores>"), -1}, {QStringLiteral("<Derivador No Ingresado>"), 0}},
           QStringLiteral("SELECT * FROM [Lista Derivadores] ORDER BY prioridad DESC, nombre"));
    lisderivadores->asignarIndice(0);
}

void contable::listarlisdocto() {
    if (!core::verificarbase()) return;
    llenarProfesionalesConMatricula(*lisdocto);
}

void contable::listarlisdocto2() {
    if (!core::verificarbase()) return;
    llenarProfesionales(*lisdocto2);
}

void contable::listarpracticas() {
    if (!core::verificarbase()) return;
    const QString sql = QStringLiteral("SELECT * FROM [Lista Nomenclador] ORDER BY codigo, nombre");
    llenar(*practicasselec, {}, sql, textoPractica);
    llenar(*lispracticas,
           {{QStringLiteral("<Todas las prácticas>"), -1},
            {QStringLiteral("<Seleccionar varias prácticas>"), 0},
            {QStringLiteral("<Práctica No Ingresada>"), 0}},
           sql, textoPractica);
    lispracticas->asignarIndice(0);
}

} // namespace billing
