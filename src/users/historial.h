#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform::controles {
class Grilla;
}

namespace users {

// "Historial de Accesos al Sistema": the access log between two dates in one of five orders. It
// only reads; its opener sets both dates to today and calls `listar`.
class historial : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "historial";
    // The most rows the grid shows; a larger result asks the user to narrow the dates.
    static constexpr int kFilasMaximas = 50000;

    historial();
    bool esHija() const override { return true; }

    // Re-reads the log with the current dates and order.
    virtual void listar();

    void Form_KeyPress(int tecla);
    void botonlistar_Click();
    void modifinifecha_Click();
    void modiffinfecha_Click();
    void ordenusuario_Click();

    QGroupBox* frame1;
    QLineEdit* inifecha;
    QPushButton* modifinifecha;
    QLineEdit* finfecha;
    QPushButton* modiffinfecha;
    QRadioButton* ordenfecha;
    QRadioButton* ordenusuario;
    QRadioButton* ordenequipo;
    QRadioButton* ordenventana;
    QRadioButton* ordenaccion;
    QPushButton* botonlistar;
    platform::controles::Grilla* lista;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    void conectar();
    void prepararGrilla();
    // False, with the grid left empty, when the result is larger than the grid takes.
    bool llenar();
    void ordenarPorUsuario();
    void elegirPrimeraFila();
    void elegirFecha(QPushButton& boton, QLineEdit* caja);
};

} // namespace users
