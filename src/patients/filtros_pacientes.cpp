#include "patients/filtros_pacientes.h"

#include "core/ventana_trabajo.h"

namespace patients {

using platform::controles::Combo;

void llenarFiltroPacientes(std::int16_t tipolista, Combo& coberturas, Combo& ciudades) {
    if (tipolista != 1 && tipolista != 9) return;
    Combo& combo = tipolista == 1 ? coberturas : ciudades;
    const QString tabla =
        tipolista == 1 ? QStringLiteral("Lista Coberturas") : QStringLiteral("Lista Ciudad");
    try {
        core::llenar(combo, {{QStringLiteral("<Todas>"), -1}},
                     QStringLiteral("SELECT id,nombre,prioridad FROM [%1] ORDER BY prioridad DESC, nombre")
                         .arg(tabla));
    } catch (const std::exception&) {
        // The window opens with the entries added so far.
    }
    if (combo.cantidad() > 0) combo.asignarIndice(0);
}

} // namespace patients
