#include "core/desplazable.h"

#include "core/ubicacion.h"
#include "platform/controles/comun.h"

#include <QFrame>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace core {

namespace {

// What the main window's bars and a window's own rows beside the scrolling part leave of the screen.
constexpr int kOtrasFilasTwips = 2300 + 2000;

// Opens sized to its contents up to the room the screen leaves, so the window shows all it can;
// a caller may still make it narrower, and then it scrolls sideways too.
// The least a window may shrink the area to: a few rows of its fields.
constexpr int kAltoMinimo = 200;

class AreaDesplazable : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize minimumSizeHint() const override {
        return {QScrollArea::minimumSizeHint().width(), std::min(altoVisible(), kAltoMinimo)};
    }
    QSize sizeHint() const override {
        const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * frameWidth();
        return {contenido().width() + barra, altoVisible()};
    }

private:
    QSize contenido() const {
        return widget() ? widget()->minimumSizeHint().expandedTo(widget()->sizeHint()) : QSize();
    }
    int altoVisible() const {
        const int alto = pantallaprincipal().availableGeometry().height() -
                         platform::controles::aPixeles(kOtrasFilasTwips);
        return std::clamp(contenido().height() + 2 * frameWidth(), 100, std::max(alto, 100));
    }
};

} // namespace

QScrollArea* desplazable(QWidget& contenido, QWidget& ventana) {
    auto* area = new AreaDesplazable(&ventana);
    area->setObjectName(contenido.objectName() + QStringLiteral("desplazable"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(&contenido);
    return area;
}

} // namespace core
