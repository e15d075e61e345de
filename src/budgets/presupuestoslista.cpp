#include "budgets/presupuestoslista.h"

namespace budgets {

using core::ancho;
using core::centrarEncabezado;
using core::encabezar;
using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;

presupuestoslista::presupuestoslista()
    : VentanaTrabajo(QStringLiteral("Presupuestos")),
      nuhcpacipresu(nuevo<QLabel>(QStringLiteral("nuhcpacipresu"), QStringLiteral("0"))),
      lista(nuevo<Grilla>(QStringLiteral("lista"))) {
    nuhcpacipresu->setVisible(false);
}

void presupuestoslista::listar() {
    encabezar(*lista,
              QStringList{"^" + ancho(QStringLiteral("Nº"), 21), "^" + ancho(QStringLiteral("Fecha"), 31),
                          "<" + ancho(QStringLiteral("Paciente"), 178), QString()}
                  .join(u'|'),
              {3});
    centrarEncabezado(*lista);
}

} // namespace budgets
