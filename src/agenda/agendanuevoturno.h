#pragma once

#include "core/etiqueta.h"
#include "core/ventanas.h"

#include <QLabel>
#include <QWidget>

namespace agenda {

// Stand-in booking dialog: the reason for consultation of the appointment being prepared, and the
// patient the chooser hands back.
class agendanuevoturno : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendanuevoturno";

    // The reason's name, with its id in `Tag`; the booking stores the `Tag`.
    class Motivo : public QLabel {
    public:
        using QLabel::QLabel;
        QString Tag;
    };

    agendanuevoturno();

    // "Seleccionar Paciente": the patient chooser for a new appointment.
    void pacientes_Click();

    Motivo* motivo;
    core::Etiqueta* nrohc; // the patient's key in `Tag`, the number as shown in the caption
    QLabel* nompaci;
    QLabel* dnipaci;
};

} // namespace agenda
