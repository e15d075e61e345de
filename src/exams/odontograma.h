#pragma once

#include "core/ventana_trabajo.h"

#include <QLabel>

namespace exams {

// The chart picture and the pen that marks it.
class Dibujo : public QLabel {
public:
    using QLabel::QLabel;
    int anchotrazo = 1;
    QColor colortrazo = Qt::black;
};

// Stand-in odontogram of the open patient: its chart picture, doctor list and chart selector.
class odontograma : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "odontograma";

    odontograma();

    virtual void listarlisdocto();

    Dibujo* odonto;
    Combo* lisdocto;
    Combo* verodo;
};

} // namespace exams
