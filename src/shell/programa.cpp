#include "shell/programa.h"

#include "core/arranque.h"
#include "core/copia.h"
#include "core/ventanas.h"
#include "provisional/provisional.h"
#include "red/red.h"
#include "schema/jet/actualizacion_jet.h"
#include "schema/sqlserver/actualizacion_sqlserver.h"
#include "shell/anuncios.h"
#include "shell/sistema.h"
#include "users/registro.h"

#include <QLabel>

namespace shell {

void prepararPrograma() {
    // Stand-ins first: a full window registered later under the same name replaces its stand-in.
    provisional::registrarVentanas();
    users::registrarVentanas();
    red::registrarVentanas();
    registrarSistema();
    registrarAnuncios();
    core::registrarCopia();
    core::enlazarArranque({
        .actualizarbasesqlserver = schema::actualizarbasesqlserver,
        .actualizarbasejet =
            [](const platform::db::ParametrosConexion& parametros) {
                if (schema::actualizarBaseJet(parametros)) schema::avisarActualizacion();
            },
        .escribirusuarioactivo =
            [](const QString& texto) { core::ventana<sistema>().panel(2).setText(texto); },
        .activarbotonesmenu = [] { core::ventana<sistema>().activarbotonesmenu(); },
    });
}

} // namespace shell
