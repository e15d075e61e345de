#include "exams/graficas.h"

namespace exams {

graficas::graficas()
    : VentanaTrabajo(QStringLiteral("Gráficas")), tipolinea(nuevo<Combo>(QStringLiteral("tipolinea"))) {
    for (const QString& texto : {QStringLiteral("Fina"), QStringLiteral("Media"), QStringLiteral("Gruesa"),
                                 QStringLiteral("Más gruesa")})
        tipolinea->agregar(texto);
    for (std::size_t i = 0; i < color.size(); ++i)
        color[i] =
            nuevo<QRadioButton>(QStringLiteral("color(%1)").arg(i), QStringLiteral("Color %1").arg(i + 1));
}

void graficas::cargagraficas() {}

} // namespace exams
