#include "agenda/acciones_turno.h"
#include "agenda/agendas.h"

namespace agenda {

void agendas::sinollego_Click() {
    auto fila = filaactual();
    acciones::alternarLlegada(*fila);
}

void agendas::registrarpago_Click() {
    auto fila = filaactual();
    acciones::registrarPago(*fila);
}

} // namespace agenda
