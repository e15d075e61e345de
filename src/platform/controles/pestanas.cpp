#include "platform/controles/pestanas.h"

#include "platform/controles/comun.h"

namespace platform::controles {

Pestanas::Pestanas(QWidget* padre) : QTabWidget(padre) {
    connect(this, &QTabWidget::currentChanged, this, &Pestanas::clic);
}

void Pestanas::asignarPestanaActual(int indice) {
    verificarIndice(indice, count());
    setCurrentIndex(indice);
}

BarraProgreso::BarraProgreso(QWidget* padre) : QProgressBar(padre) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

void BarraProgreso::asignarValor(int valor) {
    if (valor < minimum() || valor > maximum()) errorValorPropiedad();
    setValue(valor);
}

} // namespace platform::controles
