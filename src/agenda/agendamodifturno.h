#pragma once

#include "core/ventana_trabajo.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <cstdint>

namespace agenda {

// "Modificación de Fecha y Hora del turno seleccionado": moves one appointment to another date, time
// or professional. Its opener (the day view, tag "1", or the all-agendas window, tag "2") presets it
// with `preparar` and the hidden labels.
class agendamodifturno : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendamodifturno";

    agendamodifturno();

    void Form_Unload() override;
    void aceptar_Click();
    void cancelar_Click();
    // The patient's furthest future appointment into `ultimoturno`.
    void verultimoturno(std::int32_t nrohc);
    // Copies the professionals, selects `elegido`, and selects the appointment's date and time in the
    // five lists; `fechahorasinmodif` keeps it as it was.
    void preparar(const Combo& profesionales, int elegido, const QDateTime& fecha);

    QString Tag;
    Combo* lisdocto;
    Combo* dia;
    Combo* mes;
    Combo* anio;
    Combo* hora;
    Combo* minu;
    QLabel* label;
    QLabel* ultimoturno;
    QPushButton* aceptar;
    QPushButton* cancelar;
    QLabel* idtur;
    QLabel* idmedico;
    QLabel* fechahorasinmodif;
    QLabel* indexlista;

private:
    void refrescarabridor(std::int32_t doctor);
};

} // namespace agenda
