#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace shell {

// "Módulo Web": the notice of the online appointment book, until the user asks not to see it again.
class publicidadweb : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "publicidadweb";

    publicidadweb();
    bool esHija() const override { return true; }

    void aceptar_Click();

    QLabel* imagen;
    QCheckBox* novolveraver;
    QPushButton* aceptar;
};

} // namespace shell
