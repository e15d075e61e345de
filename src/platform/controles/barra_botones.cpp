#include "platform/controles/barra_botones.h"

#include <QEvent>
#include <QScreen>
#include <algorithm>

namespace platform::controles {

namespace {

constexpr int kMargen = 2;
constexpr int kEspacio = 1;

} // namespace

BarraBotones::BarraBotones(int alto, int arriba, QWidget* padre)
    : QFrame(padre), alto_(alto), arriba_(arriba) {
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Fixed);
    politica.setHeightForWidth(true);
    setSizePolicy(politica);
}

void BarraBotones::agregar(QWidget& boton) {
    boton.setParent(this);
    boton.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    botones_.push_back(&boton);
    updateGeometry();
    colocar();
}

// Rows filled left to right, as many buttons in each as its width takes.
int BarraBotones::filasPara(int ancho) const {
    int filas = 1;
    int x = kMargen;
    for (const QWidget* boton : botones_) {
        const int w = boton->sizeHint().width();
        if (x > kMargen && x + w > ancho - kMargen) {
            ++filas;
            x = kMargen;
        }
        x += w + kEspacio;
    }
    return filas;
}

int BarraBotones::heightForWidth(int ancho) const {
    return filasPara(ancho) * alto_;
}

// Before its first layout the bar expects the width of its screen.
int BarraBotones::altoActual() const {
    if (alturaPuesta_ >= 0) return heightForWidth(width());
    return heightForWidth(screen() ? screen()->availableGeometry().width() : width());
}

QSize BarraBotones::sizeHint() const {
    int ancho = 2 * kMargen;
    for (const QWidget* boton : botones_)
        ancho += boton->sizeHint().width() + kEspacio;
    return {ancho, altoActual()};
}

QSize BarraBotones::minimumSizeHint() const {
    int ancho = 0;
    for (const QWidget* boton : botones_)
        ancho = std::max(ancho, boton->sizeHint().width());
    return {ancho + 2 * kMargen, altoActual()};
}

void BarraBotones::colocar() {
    int x = kMargen;
    int y = arriba_;
    for (QWidget* boton : botones_) {
        const QSize tamano = boton->sizeHint();
        if (x > kMargen && x + tamano.width() > width() - kMargen) {
            x = kMargen;
            y += alto_;
        }
        const int alto = std::clamp(tamano.height(), boton->minimumHeight(), boton->maximumHeight());
        boton->setGeometry(x, y, tamano.width(), std::min(alto, alto_ - arriba_));
        x += tamano.width() + kEspacio;
    }
}

void BarraBotones::resizeEvent(QResizeEvent* evento) {
    QFrame::resizeEvent(evento);
    colocar();
    // The frame that holds the bar lays it out again at the height its rows now need.
    const int alto = heightForWidth(width());
    if (alto != alturaPuesta_) {
        alturaPuesta_ = alto;
        setFixedHeight(alto);
        updateGeometry();
    }
}

bool BarraBotones::event(QEvent* evento) {
    if (evento->type() == QEvent::LayoutRequest || evento->type() == QEvent::FontChange) colocar();
    return QFrame::event(evento);
}

} // namespace platform::controles
