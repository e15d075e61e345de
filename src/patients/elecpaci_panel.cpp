// The chooser's side panel: the selected patient and the first pending order.

#include "core/ajustes.h"
#include "core/globales.h"
#include "patients/elecpaci.h"
#include "patients/panel_orden.h"
#include "platform/db/registros.h"

#include <QLabel>

namespace patients {

void elecpaci::verordenpendientepaci() {
    turnoseleccionado->clear();
    turnoseleccionado2->clear();
    colorpanel(panel::kNeutro);
    if (core::leerinfoadicional() == 1) {
        turnoseleccionado->setText(panel::textoDesactivado());
        return;
    }
    const std::int32_t nrohc = pacienteelegido();
    if (nrohc <= 0) return;

    platform::db::Registros paciente(core::conexion, panel::consultaPaciente(nrohc));
    if (paciente.fin()) {
        turnoseleccionado->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        turnoseleccionado->setText(panel::textoEliminado());
        return;
    }
    const QString textopaciente = panel::textoPaciente(paciente);
    platform::db::Registros ordenes(core::conexion, panel::consultaOrdenesAbiertas(nrohc));
    const QString textoorden = panel::ordenPendiente(ordenes);
    turnoseleccionado->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    turnoseleccionado2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    turnoseleccionado->setText(textopaciente);
    turnoseleccionado2->setText(textoorden);
    if (panel::tieneAlerta(nrohc)) colorpanel(panel::kAlerta);
}

} // namespace patients
