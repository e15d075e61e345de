#pragma once

#include "core/ventanas.h"

#include <QStringList>
#include <QWidget>

namespace platform::controles {
class TextoEnriquecido;
}

namespace history {

// Stand-in clinical history window: the rich-text history a coded list appends to.
class historiaclinicanew : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "historiaclinicanew";

    historiaclinicanew();

    // Each text on a paragraph of its own at the end of `texto`, wherever the caret was; the first
    // alone when the box is empty.
    void agregarparrafos(const QStringList& textos);

    platform::controles::TextoEnriquecido* texto;
};

} // namespace history
