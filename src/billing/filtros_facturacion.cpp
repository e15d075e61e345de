#include "billing/filtros_facturacion.h"

namespace billing {

FiltrosFacturacion::FiltrosFacturacion(const QString& titulo)
    : VentanaTrabajo(titulo), inifecha(nuevo<QLineEdit>(QStringLiteral("inifecha"))),
      finfecha(nuevo<QLineEdit>(QStringLiteral("finfecha"))),
      inifechahonor(nuevo<QLineEdit>(QStringLiteral("inifechahonor"))),
      finfechahonor(nuevo<QLineEdit>(QStringLiteral("finfechahonor"))),
      lissucursal(nuevo<Combo>(QStringLiteral("lissucursal"))),
      listaobra(nuevo<Combo>(QStringLiteral("listaobra"))) {
    core::llenarFijas(*lissucursal, core::sucursalesConSinIdentificar());
}

} // namespace billing
