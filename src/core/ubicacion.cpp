#include "core/ubicacion.h"

#include "platform/controles/comun.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace core {

using platform::controles::aTwips;

namespace {

QSize pantallaEnTwips() {
    const QSize pixeles = pantallaprincipal().geometry().size();
    return {aTwips(pixeles.width()), aTwips(pixeles.height())};
}

// The room a frame has: its work area's, or for a window its screen's free part.
QRect espacioDe(const QWidget& marco) {
    if (const QWidget* padre = marco.parentWidget(); padre && !marco.isWindow()) return padre->rect();
    return pantallaprincipal().availableGeometry();
}

int dentro(int posicion, int tamano, int inicio, int espacio) {
    return std::max(inicio, std::min(posicion, inicio + espacio - tamano));
}

} // namespace

Posicion posicioncentrada(double alto, double ancho, double altopantalla, double anchopantalla,
                          double margenalto, double margenancho) {
    return {
        .arriba = alto >= altopantalla ? 0 : (altopantalla - margenalto) / 2 - alto / 2,
        .izquierda = ancho >= anchopantalla ? 0 : (anchopantalla - margenancho) / 2 - ancho / 2,
    };
}

QWidget& marcoDe(Ventana& ventana) {
    auto* sub = qobject_cast<QMdiSubWindow*>(ventana.widget().parentWidget());
    return sub ? static_cast<QWidget&>(*sub) : ventana.widget();
}

QScreen& pantallaprincipal() {
    const QMdiArea* area = ventanas().area();
    QScreen* pantalla = area ? area->window()->screen() : nullptr;
    return pantalla ? *pantalla : *QGuiApplication::primaryScreen();
}

void ubicar(QWidget& marco, const Posicion& posicion) {
    QPoint punto(static_cast<int>(std::lround(posicion.izquierda / platform::controles::twipsPorPixel)),
                 static_cast<int>(std::lround(posicion.arriba / platform::controles::twipsPorPixel)));
    if (marco.isWindow()) punto += pantallaprincipal().geometry().topLeft();
    marco.move(punto);
    mantenervisible(marco);
    marco.setProperty(kPosicionFijada, marco.pos());
}

void mantenervisible(QWidget& marco) {
    // A work area not laid out yet has no size to keep the frame in; the main window's first
    // showing puts its frames back through here.
    if (!marco.isWindow() && marco.parentWidget() && !marco.parentWidget()->isVisible()) return;
    const QRect espacio = espacioDe(marco);
    // A window opened larger than its room gives up what its controls do not need.
    if (!(marco.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        const QSize bordes = marco.isWindow() ? marco.frameGeometry().size() - marco.size() : QSize();
        const QSize cabe = (espacio.size() - bordes)
                               .boundedTo(marco.size())
                               .expandedTo(marco.minimumSize())
                               .expandedTo(marco.minimumSizeHint());
        if (cabe != marco.size()) marco.resize(cabe);
    }
    const QSize tamano = marco.isWindow() ? marco.frameGeometry().size() : marco.size();
    marco.move(dentro(marco.x(), tamano.width(), espacio.left(), espacio.width()),
               dentro(marco.y(), tamano.height(), espacio.top(), espacio.height()));
}

QPixmap imagenquecabe(const QPixmap& imagen, const QSize& resto) {
    const QMdiArea* area = ventanas().area();
    // Without a shown work area, the screen less the main window's bars (the centring's allowance).
    const QSize espacio = area && area->isVisible() ? area->size()
                                                    : pantallaprincipal().availableGeometry().size() -
                                                          QSize(0, platform::controles::aPixeles(2300));
    const QSize cabe = (espacio - resto).expandedTo(QSize(1, 1));
    if (imagen.width() <= cabe.width() && imagen.height() <= cabe.height()) return imagen;
    return imagen.scaled(cabe, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void ajustaralminimo(Ventana& ventana) {
    QWidget& w = ventana.widget();
    if (marcoDe(ventana).windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    w.ensurePolished();
    QSize necesario = w.size();
    if (QLayout* disposicion = w.layout()) {
        // The layout keeps the window at its minimum from now on, as its contents change too.
        if (disposicion->sizeConstraint() == QLayout::SetDefaultConstraint)
            disposicion->setSizeConstraint(QLayout::SetMinimumSize);
        disposicion->activate();
        necesario = necesario.expandedTo(w.minimumSize());
        // Wrapped texts need more height at a width than the minimum tells.
        if (disposicion->hasHeightForWidth())
            necesario.setHeight(
                std::max(necesario.height(), disposicion->totalHeightForWidth(necesario.width())));
    } else if (w.testAttribute(Qt::WA_Resized)) {
        w.setMinimumSize(w.minimumSize().expandedTo(w.size()));
    }
    QWidget& marco = marcoDe(ventana);
    if (&marco == &w) {
        w.resize(necesario.expandedTo(w.minimumSize()));
        return;
    }
    // The frame follows its window's minimum by itself (and may still be minimised): only its size is set.
    if (QLayout* disposicion = marco.layout()) disposicion->activate();
    const QSize bordes = marco.size() - w.size();
    marco.resize(marco.size().expandedTo(necesario + bordes).expandedTo(marco.minimumSizeHint()));
}

void centrarventana(Ventana& ventana, double margenancho) {
    // A child window gets its frame in the work area now, so that the place stays when it is shown.
    QMdiArea* area = ventanas().area();
    if (ventana.esHija() && area && &marcoDe(ventana) == &ventana.widget())
        area->addSubWindow(&ventana.widget())->adjustSize();
    ajustaralminimo(ventana);
    QWidget& marco = marcoDe(ventana);
    const QSize pantalla = pantallaEnTwips();
    ubicar(marco, posicioncentrada(aTwips(marco.height()), aTwips(marco.width()), pantalla.height(),
                                   pantalla.width(), 2300, margenancho));
}

PunteroOcupado::PunteroOcupado() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

PunteroOcupado::~PunteroOcupado() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace core
