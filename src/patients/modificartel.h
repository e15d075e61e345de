#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace patients {

// Quick update of the mobile phone and e-mail of the patient selected in the patient chooser.
class modificartel : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "modificartel";

    modificartel();
    bool esHija() const override { return true; }
    void Form_Unload() override;

    void guardar_Click();
    void cancelar_Click();
    // For a user whose patients' phones and e-mail are hidden: both boxes masked, locked and
    // empty, and the save leaves the stored values alone.
    void enmascarar();

    QLabel* nompaci;
    QLabel* dnipaci;
    QLineEdit* telcel;
    QLineEdit* email;
    QPushButton* guardar;
    QPushButton* cancelar;

private:
    bool enmascarado_ = false;
};

} // namespace patients
