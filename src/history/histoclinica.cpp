#include "history/histoclinica.h"

namespace history {

histoclinica::histoclinica()
    : VentanaTrabajo(QStringLiteral("Historia Clínica")),
      alergias(nuevo<QLineEdit>(QStringLiteral("alergias"))),
      antecedenteshc(nuevo<QLineEdit>(QStringLiteral("antecedenteshc"))),
      gruposangui(nuevo<Combo>(QStringLiteral("gruposangui"))),
      factorsangui(nuevo<Combo>(QStringLiteral("factorsangui"))),
      historia(nuevo<platform::controles::TextoEnriquecido>(QStringLiteral("historia"))),
      fechahora(nuevo<QPushButton>(QStringLiteral("fechahora"), QStringLiteral("Fecha y Hora"))),
      edad(nuevo<QPushButton>(QStringLiteral("edad"), QStringLiteral("Edad"))),
      plantilla(nuevo<QPushButton>(QStringLiteral("plantilla"), QStringLiteral("Agregar Plantilla"))) {
    for (const char* grupo : {"", "A", "B", "AB", "0"})
        gruposangui->agregar(QString::fromUtf8(grupo));
    for (const char* factor : {"", "RH+", "RH-"})
        factorsangui->agregar(QString::fromUtf8(factor));
}

} // namespace history
