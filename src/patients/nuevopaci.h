#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform::controles {
class Combo;
}

namespace patients {

struct ReglasPaciente;

// The front desk's quick new-patient form, opened by the patient chooser for a new appointment or
// an intensive-care bed: a reduced and a full layout of the same entry; its save creates the
// patient through the record window's creation service and hands the patient back.
class nuevopaci : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    using Combo = platform::controles::Combo;

    static constexpr char nombreVentana[] = "nuevopaci";

    nuevopaci();
    bool esHija() const override { return true; }
    void Form_Unload() override;

    void listarcoberpacinuevo();
    void listarplanesnewpaci();
    void listarplanesnewpacir();
    void guardar_Click();
    void cancelar_Click();
    void info_Click();
    void opcion_Click();
    void quitarespacioscel_Click();
    void quitarespacioscelr_Click();
    void modiffecnac_Click();

    QRadioButton* opcionredu;
    QRadioButton* opcionampli;
    QPushButton* info;
    // Reduced layout
    QGroupBox* framereducido;
    QLineEdit* apellidor;
    QLineEdit* nombresr;
    QLineEdit* dnir;
    QCheckBox* noverifr;
    QLineEdit* telcelr;
    QPushButton* quitarespacioscelr;
    QLineEdit* telr;
    Combo* coberturar;
    Combo* planesr;
    QCheckBox* pagaivar;
    QLineEdit* nroosr;
    QCheckBox* convenior;
    QLineEdit* domicilior;
    QLineEdit* emailr;
    // Full layout
    QGroupBox* frameamplio;
    QLineEdit* numehistoria;
    QLineEdit* apellido;
    QLineEdit* apellido2;
    QLineEdit* nombres;
    QLineEdit* fecnac;
    QPushButton* modiffecnac;
    Combo* sexo;
    QLineEdit* dni;
    QCheckBox* noverif;
    QLineEdit* telcel;
    QPushButton* quitarespacioscel;
    QLineEdit* tel;
    QRadioButton* nocober;
    QRadioButton* sicober;
    QCheckBox* convenio;
    QCheckBox* pagaiva;
    Combo* cobertura;
    Combo* planes;
    QLineEdit* nroos;
    QLineEdit* domicilio;
    QLineEdit* email;

    QPushButton* guardar;
    QPushButton* cancelar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The checks of each layout, in order; false once one refused (it has told the user).
    bool verificarreducido(const ReglasPaciente& reglas);
    bool verificaramplio(const ReglasPaciente& reglas);
};

} // namespace patients
