#pragma once

#include "agenda/acciones_turno.h"
#include "core/ventana_trabajo.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

namespace agenda {

// "Observaciones del Turno": the observation of the appointment in the opener's current row.
class agendaobser : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendaobser";
    static constexpr int kLargoObservacion = 250;

    agendaobser();

    void Form_Unload() override;
    void aceptar_Click();
    void cancelar_Click();
    // The row the dialog writes to; its opener keeps it still while the dialog is open.
    void asignarFila(std::unique_ptr<FilaTurno> fila) { fila_ = std::move(fila); }

    QLabel* fecha;
    QLabel* hora;
    QLabel* paciente;
    QLabel* doctor;
    QPlainTextEdit* observacionestur;
    QPushButton* aceptar;
    QPushButton* cancelar;

private:
    std::unique_ptr<FilaTurno> fila_;
};

} // namespace agenda
