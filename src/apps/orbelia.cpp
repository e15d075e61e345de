#include "core/aplicacion.h"
#include "core/arranque.h"
#include "core/errores_ui.h"
#include "platform/error.h"
#include "shell/programa.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    core::prepararAplicacion(QStringLiteral("Orbelia"));
    shell::prepararPrograma();
    try {
        if (!core::iniciarprograma()) return 1;
    } catch (const platform::Error& error) {
        // Only a settings file that cannot be created gets here: the program cannot run.
        core::mostrarError(error);
        return 1;
    }
    return app.exec();
}
