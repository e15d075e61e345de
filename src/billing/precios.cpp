#include "billing/precios.h"

#include "core/verificacion.h"

#include <QLabel>

namespace billing {

precios::precios()
    : VentanaTrabajo(QStringLiteral("Precios")), tipo4(nuevo<Combo>(QStringLiteral("tipo4"))),
      separadorpunto(nullptr), separadorcoma(nullptr) {
    nuevo<QLabel>(QStringLiteral("Label1"), QStringLiteral("Separador Decimal usado en el archivo: "));
    separadorpunto = nuevo<QRadioButton>(QStringLiteral("separadorpunto"), QStringLiteral("Punto (.)"));
    separadorcoma = nuevo<QRadioButton>(QStringLiteral("separadorcoma"), QStringLiteral("Coma (,)"));
}

void precios::listarcober2() {
    if (!core::verificarbase()) return;
    core::llenar(*tipo4, {}, core::kCoberturasPorPrioridad);
    if (tipo4->cantidad() > 0) tipo4->asignarIndice(0);
}

} // namespace billing
