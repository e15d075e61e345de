#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QLineEdit;

namespace documents {

// Stand-in document composer: the tag boxes a coded list fills.
class certificados : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "certificados";

    certificados();

    QLineEdit* medicamento;
    QLineEdit* medicamento2;
    QLineEdit* medicamento3;
    QLineEdit* medicamento4;
    QLineEdit* estudio;
    QLineEdit* estudio2;
    QLineEdit* estudio3;
};

} // namespace documents
