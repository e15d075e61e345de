#pragma once

#include "core/ventanas.h"
#include "platform/controles/lista.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace billing {

// "Registrar Nueva Sesión": the visit of an appointment just marked attended registered as a session
// of one of the patient's open orders, with an optional payment. The appointment book that opens it
// fills it and stays disabled until it closes.
class nuevasesion : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "nuevasesion";

    nuevasesion();

    void Form_Unload() override;

    // The professionals (`tipo` 0) of some branch, the day view's one chosen.
    void lisdoctocarga();
    // The users who may collect (`tipo` not 2) of some branch, the active user chosen.
    void listarusuariocarga();
    // The patient's appointments still to come and not attended, as information.
    void verproximoturno(std::int32_t nrohc);
    void si_Click();
    void no_Click();

    // The opener's steps: offers `ordenes` (text, order id) for the appointment `idturno` of the patient
    // `nrohc`, disables `llamador` and shows the dialog; `tag` says which window opened it.
    static void abrir(core::Ventana& llamador, const QString& tag,
                      const std::vector<std::pair<QString, std::int32_t>>& ordenes, std::int32_t idturno,
                      std::int32_t nrohc);

    platform::controles::Combo* lisorden;
    platform::controles::Combo* lisdocto;
    platform::controles::Combo* usuariocarga;
    QLineEdit* codigoautorizacion;
    QLineEdit* pago;
    std::array<QRadioButton*, 6> turno{}; // turno[1] .. turno[5], the codes written
    QRadioButton* opcimodoe;
    QRadioButton* opcimodot;
    QRadioButton* opcimodoc;
    QRadioButton* opcimodoelec;
    QRadioButton* opcimodotd;
    QRadioButton* opcimodom;
    QLineEdit* numerofactura;
    QLineEdit* numerobono;
    QCheckBox* imprireci;
    platform::controles::Lista* lista;
    QLabel* idtur;
    QLabel* nropa;
    QPushButton* si;
    QPushButton* no;
    QString Tag; // "1" the day view, any other the all-agendas window

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The payment's mode and shift codes as chosen; shift 0 when none is.
    std::int16_t modoelegido() const;
    std::int16_t turnoelegido() const;
    bool pedirclave(std::int32_t usuario);
};

} // namespace billing
