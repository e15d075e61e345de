#include "core/visores.h"

#include "core/errores_ui.h"
#include "core/impresion.h"
#include "core/verificacion.h"
#include "platform/error.h"
#include "platform/informes/visor.h"

#include <QVBoxLayout>

namespace core {

namespace {

QString nombreVisor(int numero) {
    return QStringLiteral("ventanavisor%1").arg(numero);
}

void validarNumero(int numero) {
    if (numero < 1 || numero > kCantidadVisores)
        throw platform::Error(numeroErrorInterno,
                              QStringLiteral("Visor de informes inexistente: %1").arg(numero));
}

} // namespace

ventanavisor::ventanavisor() : visorpaci(new platform::informes::VisorInforme(this)) {
    visorpaci->setObjectName(QStringLiteral("visorpaci"));
    setWindowTitle(QStringLiteral("Informe"));
    // The viewer always fills the window.
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(visorpaci);
    resize(900, 700);
}

void ventanavisor::Form_Unload() {
    // The report this window shows stays with its viewer until the window goes.
    if (verificarbase()) reporteactual.reset();
}

ventanavisor& ventanasvisor(int numero) {
    validarNumero(numero);
    const QString nombre = nombreVisor(numero);
    if (!ventanas().registrada(nombre)) registrarVentana(nombre, [] { return new ventanavisor; });
    return dynamic_cast<ventanavisor&>(ventanas().ventana(nombre));
}

void mostrarenvisor(std::shared_ptr<platform::informes::Informe> informe, int numero, const QString& titulo) {
    ventanavisor& visor = ventanasvisor(numero);
    visor.visorpaci->mostrarInforme(std::move(informe));
    visor.Tag = QString::number(numero);
    visor.setWindowTitle(titulo);
    visor.mostrar();
}

void descargarvisores() {
    for (int numero = 1; numero <= kCantidadVisores; ++numero)
        if (Ventana* visor = ventanas().buscar(nombreVisor(numero))) visor->descargar();
}

} // namespace core
