#include "history/paciente_abierto.h"

#include "catalogs/comun.h"
#include "core/globales.h"
#include "patients/pacientes.h"

#include <QLabel>

namespace history {

std::int32_t pacienteabierto() {
    const auto* ficha = core::cargada<patients::pacientes>();
    return ficha ? catalogs::entero(ficha->HC->text()) : 0;
}

platform::db::Registros filasdelpaciente(const QString& tabla) {
    return platform::db::Registros(core::conexion,
                                   QStringLiteral("SELECT * FROM [%1] WHERE NroPaci = ?").arg(tabla),
                                   {pacienteabierto()});
}

void filaparagrabar(platform::db::Registros& rs) {
    if (rs.cantidad() > 0) {
        rs.moverUltimo();
        return;
    }
    rs.agregarNuevo();
    rs.asignar(QStringLiteral("NroPaci"), pacienteabierto());
}

} // namespace history
