#include "obstetrics/ultrasonido.h"

namespace obstetrics {

ultrasonido::ultrasonido()
    : VentanaTrabajo(QStringLiteral("Ultrasonido")), nombrepaci(nuevo<QLabel>(QStringLiteral("nombrepaci"))),
      listapelvi(nuevo<Combo>(QStringLiteral("listapelvi"))),
      listaprimer(nuevo<Combo>(QStringLiteral("listaprimer"))),
      listatercer(nuevo<Combo>(QStringLiteral("listatercer"))) {}

void ultrasonido::cargarpelvi() {}

void ultrasonido::cargarprimer() {}

void ultrasonido::cargartercer() {}

} // namespace obstetrics
