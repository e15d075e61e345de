#include "core/aplicacion.h"
#include "core/ventanas.h"
#include "shell/sistema.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    core::prepararAplicacion(QStringLiteral("Orbelia"));
    shell::registrarSistema();
    core::ventana<shell::sistema>().mostrar();
    return app.exec();
}
