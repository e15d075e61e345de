#include "core/aplicacion.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    core::prepararAplicacion(QStringLiteral("Velmora"));
    return 0;
}
