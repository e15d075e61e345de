#pragma once

#include "core/ventanas.h"

#include <QMainWindow>
#include <array>

class QLabel;
class QMdiArea;
class QStatusBar;
class QTimer;

namespace shell {

// The main program's frame: work windows open in its work area; the status bar `barra` shows the
// support contact, the active user, the time and the date.
class sistema : public QMainWindow, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "sistema";

    sistema();

    void Form_Unload() override;

    // Enables the menu buttons the active user may use.
    void activarbotonesmenu();

    // Panel 1 to 4 of `barra`.
    QLabel& panel(int indice) const;

    QMdiArea* areatrabajo;
    QStatusBar* barra;

private:
    void mostrarHora();

    std::array<QLabel*, 4> paneles_{};
    QTimer* reloj_;
};

// Makes "sistema" known to the window registry, for code that reaches it by name.
void registrarSistema();

} // namespace shell
