#pragma once

#include "core/ventanas.h"

#include <QMainWindow>
#include <array>
#include <cstdint>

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
    Q_INVOKABLE void activarbotonesmenu();

    // Panel 1 to 4 of `barra`.
    QLabel& panel(int indice) const;

    QMdiArea* areatrabajo;
    QStatusBar* barra;

    // Chat (chat.cpp): the poll of the active user's conversation and the "Chat" button.
    Q_INVOKABLE void tiempo_Timer();
    Q_INVOKABLE void menchat_Click();
    QTimer* tiempo;

    // Receipts and appointment tickets (recibos.cpp), printed for the money and appointment windows.
    Q_INVOKABLE void imprimirrecibo(std::int32_t nrohc, const QString& detalle, const QString& detalle2,
                                    double importe, int clase);
    Q_INVOKABLE void imprimirreciboturno(std::int32_t nrohc, const QString& motivo, const QString& turnos,
                                         const QString& medico);

    // Backups (respaldos.cpp): the "Backup" button, the automatic copy and the exit backup.
    Q_INVOKABLE void mencopia_Click();
    Q_INVOKABLE void timerbackup_Timer();
    void respaldoalsalir();
    QTimer* timerbackup;

private:
    void mostrarHora();

    std::array<QLabel*, 4> paneles_{};
    QTimer* reloj_;
};

// Makes "sistema" known to the window registry, for code that reaches it by name.
void registrarSistema();

} // namespace shell
