#include "history/paciente_abierto.h"

#include "catalogs/comun.h"
#include "patients/pacientes.h"

#include <QLabel>

namespace history {

std::int32_t pacienteabierto() {
    const auto* ficha = core::cargada<patients::pacientes>();
    return ficha ? catalogs::entero(ficha->HC->text()) : 0;
}

} // namespace history
