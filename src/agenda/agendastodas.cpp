#include "agenda/agendastodas.h"

#include "agenda/agendas.h"
#include "core/construccion.h"
#include "core/globales.h"
#include "core/verificacion.h"
#include "platform/controles/lista.h"

namespace agenda {

agendastodas::agendastodas() : VentanaTrabajo(QStringLiteral("Agendas del Día")) {
    diafecha = nuevo<QLabel>(QStringLiteral("diafecha"));
    diasemana = nuevo<QLabel>(QStringLiteral("diasemana"));
    ocultarturnosocu =
        nuevo<QCheckBox>(QStringLiteral("ocultarturnosocu"), QStringLiteral("Ocultar turnos ocupados"));
    ocultaragensinhoras = nuevo<QCheckBox>(QStringLiteral("ocultaragensinhoras"),
                                           QStringLiteral("Ocultar agendas sin turnos disponibles"));
    sucursal = nuevo<Combo>(QStringLiteral("sucursal"));
    core::llenarFijas(*sucursal, core::sucursales(QStringLiteral("<Todas>")));
    setMinimumSize(320, 200);
    core::manejar(sucursal, &Combo::clic, this, [this] { listaragendas(); });
}

void agendastodas::Form_Unload() {
    core::habilitar<agendas>();
    core::refrescaragenda = 1;
}

void agendastodas::listaragendas() {
    if (core::agendastodaslista == 0 || !core::verificarbase()) return;
    ++listadas;
}

void agendastodas::listarturnos(int indice) {
    if (core::agendastodaslista == 0 || !core::verificarbase()) return;
    columnaslistadas.push_back(indice);
}

} // namespace agenda
