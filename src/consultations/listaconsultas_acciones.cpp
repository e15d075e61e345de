#include "catalogs/comun.h"
#include "consultations/listaconsultas.h"
#include "consultations/registros_consulta.h"
#include "core/historial.h"
#include "core/verificacion.h"
#include "platform/dialogos.h"

namespace consultations {

namespace dialogos = platform::dialogos;

void listaconsultas::eliconsul_Click() {
    if (!core::verificarbase()) return;
    if (!catalogs::permitido({"accesoeliminarconsulta"})) return;
    const QString pregunta =
        QStringLiteral("¿Seguro que desea Eliminar la Consulta Seleccionada del día y hora ") +
        consultas->texto(consultas->fila(), 1) + u'?';
    if (dialogos::mensaje(pregunta, dialogos::Botones::SiNo, dialogos::Icono::Critico,
                          QStringLiteral("Atención..."), 2) != dialogos::Respuesta::Si)
        return;
    eliminarconsulta(consultaSeleccionada());
    core::registrarhistorial(QStringLiteral("Ficha del Paciente"),
                             QStringLiteral("Se eliminó una consulta."));
    cargaconsultas();
}

} // namespace consultations
