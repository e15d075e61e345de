#include "consultations/listaconsultas.h"

namespace consultations {

listaconsultas::listaconsultas()
    : VentanaTrabajo(QStringLiteral("Consultas")), lisdocto(nuevo<Combo>(QStringLiteral("lisdocto"))),
      consultas(nuevo<Grilla>(QStringLiteral("consultas"))),
      eliconsul(nuevo<QPushButton>(QStringLiteral("eliconsul"), QStringLiteral("Eliminar Consulta"))) {
    consultas->asignarColumnas(3);
}

void listaconsultas::listardoctoresficha() {}

void listaconsultas::cargaconsultas() {}

} // namespace consultations
