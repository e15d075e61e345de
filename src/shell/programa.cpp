#include "shell/programa.h"

#include "core/arranque.h"
#include "core/errores_ui.h"
#include "core/ventanas.h"
#include "platform/controles/lista.h"
#include "schema/jet/actualizacion_jet.h"
#include "schema/sqlserver/actualizacion_sqlserver.h"
#include "shell/sistema.h"
#include "users/acceso.h"

#include <QLabel>
#include <QLineEdit>

namespace shell {

void prepararPrograma() {
    core::enlazarArranque({
        .actualizarbasesqlserver = schema::actualizarbasesqlserver,
        .actualizarbasejet =
            [](const platform::db::ParametrosConexion& parametros) {
                if (schema::actualizarBaseJet(parametros)) schema::avisarActualizacion();
            },
        .escribirusuarioactivo =
            [](const QString& texto) { core::ventana<sistema>().panel(2).setText(texto); },
        .activarbotonesmenu = [] { core::ventana<sistema>().activarbotonesmenu(); },
        .mostrarsistema = [] { core::ventana<sistema>().mostrar(); },
        .mostraracceso =
            [] {
                auto& acceso = core::ventana<users::acceso>();
                core::ejecutarManejador([&acceso] { acceso.listarusuarios(); });
                acceso.mostrar();
                if (acceso.lisusuarios->cantidad() == 1) acceso.claveactual->setFocus();
            },
    });
}

} // namespace shell
