#pragma once

#include "core/ventanas.h"

#include <QWidget>

namespace platform::controles {
class Combo;
}

namespace consultations {

// Stand-in gynaecological review window: its Pap-result list.
class consultagine : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "consultagine";

    consultagine();
    bool esHija() const override { return true; }

    platform::controles::Combo* papresullis;
};

} // namespace consultations
