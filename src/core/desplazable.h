#pragma once

#include <QScrollArea>

namespace core {

// A window's fields scroll on a screen too small for them, and open whole where they fit: the
// hint is the content's, with room for the frame and a vertical scroll bar.
class Desplazable : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        return widget() ? widget()->sizeHint() + QSize(2 * frameWidth() + 20, 2 * frameWidth() + 4)
                        : QScrollArea::sizeHint();
    }
};

} // namespace core
