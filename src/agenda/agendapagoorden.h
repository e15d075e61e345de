#pragma once

#include "core/ventanas.h"
#include "platform/controles/lista.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>

namespace agenda {

// "Registrar Pago de una Orden": a payment of the appointment's patient against one of the patient's
// orders, with its receipt.
class agendapagoorden : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendapagoorden";
    static constexpr int kLargoObservaciones = 250;

    agendapagoorden();

    void listarusuariocarga();
    void listarordenes();
    void guardar_Click();
    void cancelar_Click();
    void Form_Unload() override;

    QLabel* nropa;
    platform::controles::Combo* listaordenes;
    QLineEdit* importe;
    QLineEdit* fecha;
    platform::controles::Combo* usuariocarga;
    std::array<QRadioButton*, 6> turnop{}; // 1 to 5; element 0 unused
    QRadioButton* librosi;
    QRadioButton* librono;
    QRadioButton* librons;
    std::array<QRadioButton*, 6> opcimodo{}; // codes 0 to 5: opcimodoe .. opcimodom
    QLineEdit* numerofactura;
    QLineEdit* numerobono;
    QPlainTextEdit* observaciones;
    QCheckBox* imprireci;
    QPushButton* guardar;
    QPushButton* cancelar;
    QString Tag;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The collector's password, asked until it matches; false when the answer was empty.
    bool confirmarclave(std::int32_t id);
};

} // namespace agenda
