// The actions on the state of one column's appointment: the three marks, arrival with its cash step,
// attendance with its session, the patient's record and the payment, each run on the column's current
// row by the appointment actions the day view runs too.

#include "agenda/acciones_turno.h"
#include "agenda/agendapagocaja.h"
#include "agenda/agendapagoorden.h"
#include "agenda/agendastodas.h"
#include "billing/nuevasesion.h"
#include "core/errores_ui.h"
#include "core/ventanas.h"

namespace agenda {

namespace {

// A dialog this window opened keeps it disabled until the dialog itself closes.
bool dialogoAbierto() {
    return core::cargada<agendapagocaja>() != nullptr || core::cargada<agendapagoorden>() != nullptr ||
           core::cargada<billing::nuevasesion>() != nullptr;
}

// Runs an action on the current row of column k. A failure anywhere in it is shown in the standard
// error box and gives the window back, unless a dialog it opened is still on screen.
template <class Accion> void enColumna(agendastodas& ventana, std::int16_t k, Accion accion) {
    if (k < 1 || k > agendastodas::kColumnas || ventana.lista[k] == nullptr) return;
    const bool terminada = core::ejecutarManejador([&] {
        const auto fila = ventana.filacolumna(k);
        accion(*fila);
    });
    if (!terminada && !dialogoAbierto()) ventana.setEnabled(true);
}

} // namespace

void agendastodas::confirmado_Click(std::int16_t k) {
    enColumna(*this, k, [](FilaTurno& f) { acciones::alternarBandera(f, acciones::Bandera::Confirmado); });
}

void agendastodas::faltoturno_Click(std::int16_t k) {
    enColumna(*this, k, [](FilaTurno& f) { acciones::alternarBandera(f, acciones::Bandera::Falto); });
}

void agendastodas::reingresar_Click(std::int16_t k) {
    enColumna(*this, k, [](FilaTurno& f) { acciones::alternarBandera(f, acciones::Bandera::Reingresar); });
}

void agendastodas::sinollego_Click(std::int16_t k) {
    enColumna(*this, k, acciones::alternarLlegada);
}

void agendastodas::sinoatendido_Click(std::int16_t k) {
    enColumna(*this, k, acciones::alternarAtendido);
}

void agendastodas::atender_Click(std::int16_t k) {
    enColumna(*this, k, acciones::abrirFicha);
}

void agendastodas::registrarpago_Click(std::int16_t k) {
    enColumna(*this, k, acciones::registrarPago);
}

} // namespace agenda
