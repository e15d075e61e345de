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

// Sized to its contents up to the room the screen leaves: the window opens showing all it can.
class AreaDesplazable : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize minimumSizeHint() const override {
        const QSize contenido =
            widget() ? widget()->minimumSizeHint().expandedTo(widget()->sizeHint()) : QSize();
        const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * frameWidth();
        const int alto = pantallaprincipal().availableGeometry().height() -
                         platform::controles::aPixeles(kOtrasFilasTwips);
        return {contenido.width() + barra,
                std::clamp(contenido.height() + 2 * frameWidth(), 100, std::max(alto, 100))};
    }
    QSize sizeHint() const override { return minimumSizeHint(); }
};

} // namespace

QScrollArea* desplazable(QWidget& contenido, QWidget& ventana) {
    auto* area = new AreaDesplazable(&ventana);
    area->setObjectName(contenido.objectName() + QStringLiteral("desplazable"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(&contenido);
    return area;
}

} // namespace core
