#include "provisional/uti.h"

#include "core/verificacion.h"

namespace provisional {

uti::uti()
    : Provisional(QStringLiteral("Unidad de Terapia Intensiva (UTI)")),
      lista(nuevo<Grilla>(QStringLiteral("lista"))) {}

void uti::listarcamas() {
    if (!core::verificarbase()) return;
    Espera espera;
    encabezar(
        *lista,
        QStringList{QString(), "<" + ancho(QStringLiteral("Cama"), 34),
                    "<" + ancho(QStringLiteral("Ubicación"), 43), "^" + ancho(QStringLiteral("Estado"), 24),
                    "<" + ancho(QStringLiteral("Paciente"), 74), "^" + ancho(QStringLiteral("Ingreso"), 17),
                    "^" + ancho(QStringLiteral("Días"), 6), ">" + ancho(QStringLiteral("$ Total"), 26)}
            .join(u'|'),
        {0});
}

} // namespace provisional
