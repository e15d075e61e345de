#include "core/ubicacion.h"

#include "platform/controles/comun.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace core {

using platform::controles::aTwips;

namespace {

QSize pantallaEnTwips() {
    const QSize pixeles = QGuiApplication::primaryScreen()->geometry().size();
    return {aTwips(pixeles.width()), aTwips(pixeles.height())};
}

} // namespace

Posicion posicioncentrada(double alto, double ancho, double altopantalla, double anchopantalla, double margenalto,
                          double margenancho) {
    return {
        .arriba = alto >= altopantalla ? 0 : (altopantalla - margenalto) / 2 - alto / 2,
        .izquierda = ancho >= anchopantalla ? 0 : (anchopantalla - margenancho) / 2 - ancho / 2,
    };
}

QWidget& marcoDe(Ventana& ventana) {
    auto* sub = qobject_cast<QMdiSubWindow*>(ventana.widget().parentWidget());
    return sub ? static_cast<QWidget&>(*sub) : ventana.widget();
}

void ubicar(QWidget& marco, const Posicion& posicion) {
    const QPoint punto(static_cast<int>(std::lround(posicion.izquierda / platform::controles::twipsPorPixel)),
                       static_cast<int>(std::lround(posicion.arriba / platform::controles::twipsPorPixel)));
    marco.move(punto);
    marco.setProperty(kPosicionFijada, punto);
}

void centrarventana(Ventana& ventana, double margenancho) {
    // A child window gets its frame in the work area now, so that the place stays when it is shown.
    QMdiArea* area = ventanas().area();
    if (ventana.esHija() && area && &marcoDe(ventana) == &ventana.widget())
        area->addSubWindow(&ventana.widget())->adjustSize();
    QWidget& marco = marcoDe(ventana);
    const QSize pantalla = pantallaEnTwips();
    ubicar(marco, posicioncentrada(aTwips(marco.height()), aTwips(marco.width()), pantalla.height(), pantalla.width(),
                                   2300, margenancho));
}

PunteroOcupado::PunteroOcupado() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

PunteroOcupado::~PunteroOcupado() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace core
