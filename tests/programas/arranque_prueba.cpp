// The main program's start-up alone, for tests that run it as a separate process (several
// workstations at once, another account): the dialogs follow ORBELIA_DIALOGOS and are logged to
// ORBELIA_DIALOGOS_LOG, and instead of the event loop it prints where the start-up ended.
#include "core/aplicacion.h"
#include "core/arranque.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "platform/dialogos.h"
#include "platform/error.h"
#include "shell/programa.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

bool visible(const char* nombre) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(nombre) && w->isVisible()) return true;
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    if (argc > 1) core::esperaotraterminal = std::atoi(argv[1]);
    platform::dialogos::usarGuion();
    core::prepararAplicacion(QStringLiteral("Orbelia"));
    shell::prepararPrograma();
    bool sigue = false;
    try {
        sigue = core::iniciarprograma();
    } catch (const platform::Error& error) {
        core::mostrarError(error);
    }
    QCoreApplication::processEvents();
    std::printf("baseverificada=%d iniciocompleto=%d sistema=%d acceso=%d\n", core::baseverificada,
                core::iniciocompleto, visible("sistema") ? 1 : 0, visible("acceso") ? 1 : 0);
    std::fflush(stdout);
    core::conexion.cerrar();
    std::_Exit(sigue ? 0 : 1); // no window teardown: only where the start-up ended matters
}
