#include "billing/ordenes.h"

#include "core/archivos_estacion.h"

namespace billing {

ordenes::ordenes()
    : VentanaTrabajo(QStringLiteral("Ordenes, Sesiones y Pagos")),
      medico(nuevo<Combo>(QStringLiteral("medico"))), medicop(nuevo<Combo>(QStringLiteral("medicop"))),
      lista2(nuevo<Grilla>(QStringLiteral("lista2"))),
      moduodonto(nuevo<QCheckBox>(QStringLiteral("moduodonto"),
                                  QStringLiteral("Mostrar las columnas Diente y Cara"))) {
    lista2->asignarColumnas(11);
    core::manejar(moduodonto, &QCheckBox::toggled, this, [this] { moduodonto_Click(); });
}

void ordenes::moduodonto_Click() {
    const bool dental = moduodonto->isChecked();
    const int anchos[] = {dental ? 600 : 0, dental ? 465 : 0, dental ? 0 : 780, dental ? 0 : 915};
    for (int i = 0; i < 4; ++i)
        lista2->asignarAnchoColumna(7 + i, anchos[i]);
    core::escribirsetup([dental](core::RegistroSetup& r) {
        r.columnasdental = dental ? QStringLiteral("1") : QStringLiteral("0");
    });
}

void ordenes::listarordenes() {}

void ordenes::listarsesiones() {}

void ordenes::listarpagos() {}

} // namespace billing
