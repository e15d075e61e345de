#pragma once

#include "core/etiqueta.h"
#include "core/ventanas.h"

#include <QLabel>
#include <QWidget>

namespace icu {

// Stand-in intensive-care stay window: the patient the chooser hands back for a bed.
class utipaciente : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "utipaciente";

    utipaciente();
    bool esHija() const override { return true; }

    // The patient chooser for the bed's patient.
    void pacientes_Click();

    core::Etiqueta* nrohc; // the patient's key in `Tag`, the number as shown in the caption
    QLabel* nompaci;
    QLabel* dnipaci;
};

} // namespace icu
