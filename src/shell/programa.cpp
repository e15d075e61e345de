#include "shell/programa.h"

#include "core/arranque.h"
#include "core/copia.h"
#include "core/ventanas.h"
#include "schema/jet/actualizacion_jet.h"
#include "schema/sqlserver/actualizacion_sqlserver.h"
#include "shell/sistema.h"

#include <QLabel>

namespace shell {

void prepararPrograma() {
    registrarSistema();
    core::registrarCopia();
    core::enlazarArranque({
        .actualizarbasesqlserver = schema::actualizarbasesqlserver,
        .actualizarbasejet =
            [](const QString& cadenaconexion) {
                if (schema::actualizarBaseJet(cadenaconexion)) schema::avisarActualizacion();
            },
        .escribirusuarioactivo = [](const QString& texto) { core::ventana<sistema>().panel(2).setText(texto); },
        .activarbotonesmenu = [] { core::ventana<sistema>().activarbotonesmenu(); },
    });
}

} // namespace shell
