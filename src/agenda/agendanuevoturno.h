#pragma once

#include "core/ventanas.h"

#include <QLabel>
#include <QWidget>

namespace agenda {

// Stand-in booking dialog: the reason for consultation of the appointment being prepared.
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

    Motivo* motivo;
};

} // namespace agenda
