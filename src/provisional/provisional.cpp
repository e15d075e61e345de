#include "provisional/provisional.h"

#include "provisional/agendahorarios.h"
#include "provisional/agendas.h"
#include "provisional/caja.h"
#include "provisional/configuracion.h"
#include "provisional/contable.h"
#include "provisional/contables.h"
#include "provisional/elecpaci.h"
#include "provisional/estadisticas.h"
#include "provisional/estadisticas2.h"
#include "provisional/graficos.h"
#include "provisional/listados.h"
#include "provisional/mantenimiento.h"
#include "provisional/presupuestoslista.h"
#include "provisional/saldosfiltro.h"
#include "provisional/sesiones.h"
#include "provisional/uti.h"

namespace provisional {

namespace {

template <class... Ventanas> void registrar() {
    (core::registrarVentana(QString::fromUtf8(Ventanas::nombreVentana), [] { return new Ventanas; }), ...);
}

} // namespace

void registrarVentanas() {
    registrar<elecpaci, listados, agendas, graficos, uti, caja, contable, sesiones, contables, saldosfiltro,
              estadisticas, estadisticas2, presupuestoslista, configuracion, mantenimiento, agendahorarios>();
}

} // namespace provisional
