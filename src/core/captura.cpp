#include "core/captura.h"

#include "core/servicios_ventana.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QWidget>

namespace core {

void iniciarcaptura(QWidget& caja) {
    cerrarcaptura();
    ventanacaptura = new platform::camara::VentanaCaptura(QStringLiteral("WebcamCapture"), caja,
                                                          QRect(QPoint(0, 0), caja.size()));
    ventanacaptura->conectarControlador(0);
    ventanacaptura->fijarVistaPrevia(true);
    ventanacaptura->fijarRitmo(15);
    ventanacaptura->fijarEscala(true);
}

void capturarimagen(const QString& ruta) {
    QCoreApplication::processEvents();
    if (ventanacaptura) {
        ventanacaptura->tomarCuadro();
        ventanacaptura->copiarCuadro();
    }
    QClipboard& portapapeles = *QApplication::clipboard();
    guardarjpg(portapapeles.image(), ruta, 75);
    portapapeles.clear();
    cerrarcaptura();
}

void cerrarcaptura() {
    if (!ventanacaptura) return;
    ventanacaptura->desconectarControlador();
    delete ventanacaptura.data();
    ventanacaptura = nullptr;
}

} // namespace core
