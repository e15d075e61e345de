#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QLabel;

namespace consultations {

// Stand-in study results window: the labels of the study a coded list hands back.
class estudios : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "estudios";

    estudios();

    QLabel* idtipolab;
    QLabel* idcatelab;
    QLabel* idestulab;
    QLabel* nomestulab;
};

} // namespace consultations
