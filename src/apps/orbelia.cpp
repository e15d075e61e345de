#include "core/aplicacion.h"
#include "core/arranque.h"
#include "core/errores_ui.h"
#include "core/ventanas.h"
#include "platform/error.h"
#include "schema/jet/actualizacion_jet.h"
#include "schema/sqlserver/actualizacion_sqlserver.h"
#include "shell/sistema.h"

#include <QApplication>
#include <QLabel>

namespace {

void enlazarArranque() {
    core::enlazarArranque({
        .actualizarbasesqlserver = schema::actualizarbasesqlserver,
        .actualizarbasejet =
            [](const QString& cadenaconexion) {
                if (schema::actualizarBaseJet(cadenaconexion)) schema::avisarActualizacion();
            },
        .escribirusuarioactivo =
            [](const QString& texto) { core::ventana<shell::sistema>().panel(2).setText(texto); },
        .activarbotonesmenu = [] { core::ventana<shell::sistema>().activarbotonesmenu(); },
    });
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    core::prepararAplicacion(QStringLiteral("Orbelia"));
    shell::registrarSistema();
    enlazarArranque();
    try {
        core::iniciarprograma();
    } catch (const platform::Error& error) {
        // Only a settings file that cannot be created gets here: the program cannot run.
        core::mostrarError(error);
        return 1;
    }
    return app.exec();
}
