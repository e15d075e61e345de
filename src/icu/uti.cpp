#include "icu/uti.h"

#include "core/ubicacion.h"
#include "core/verificacion.h"

namespace icu {

using core::ancho;
using core::encabezar;
using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;

uti::uti()
    : VentanaTrabajo(QStringLiteral("Unidad de Terapia Intensiva (UTI)")),
      lista(nuevo<Grilla>(QStringLiteral("lista"))) {}

void uti::listarcamas() {
    if (!core::verificarbase()) return;
    core::PunteroOcupado ocupado;
    encabezar(
        *lista,
        QStringList{QString(), "<" + ancho(QStringLiteral("Cama"), 34),
                    "<" + ancho(QStringLiteral("Ubicación"), 43), "^" + ancho(QStringLiteral("Estado"), 24),
                    "<" + ancho(QStringLiteral("Paciente"), 74), "^" + ancho(QStringLiteral("Ingreso"), 17),
                    "^" + ancho(QStringLiteral("Días"), 6), ">" + ancho(QStringLiteral("$ Total"), 26)}
            .join(u'|'),
        {0});
}

} // namespace icu
