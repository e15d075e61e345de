#pragma once

#include "core/ventanas.h"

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

    platform::controles::TextoEnriquecido* texto;
};

} // namespace history
