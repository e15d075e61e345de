#pragma once

#include "core/ventanas.h"

#include <QWidget>

namespace agenda {

// Stand-in of the window with the agendas of every professional for one day: the dialogs it opens
// enable it again when they close.
class agendastodas : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendastodas";

    agendastodas();
    bool esHija() const override { return true; }
};

} // namespace agenda
