#pragma once

#include "core/ventanas.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace shell {

// The borderless background window of the work area: a colour and the optional background picture.
class fondo : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "fondo";

    fondo();
    bool esHija() const override { return true; }

    // The picture file, at its own size; false (and no change) when it cannot be read.
    bool cargarimagen(const QString& archivo);
    void quitarimagen();
    // A colour as the settings store it (0x00BBGGRR).
    void asignarcolor(int valor);

    QLabel* imagen;
};

} // namespace shell
