#pragma once

#include "core/ventanas.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace agenda {

// "Imprimir Constancia del Turno": the appointment ticket's values, with editable details, sent to
// the main window's ticket printer.
class agendaconstanciaturno : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendaconstanciaturno";
    static constexpr int kLargoDetalles = 250;

    agendaconstanciaturno();

    void Form_Unload() override;
    void aceptar_Click();
    void cancelar_Click();

    QLabel* doctor;
    QLabel* fecha;
    QLabel* nroid;
    QPlainTextEdit* detalles;
    QPushButton* aceptar;
    QPushButton* cancelar;
    // "1" when the day view filled it, "2" the all-agendas window.
    QString Tag;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
};

} // namespace agenda
