#pragma once

#include <cstdint>

#include "core/ventana_trabajo.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace agenda {

// Stand-in day view: the professional list, the two-month calendar's day buttons and the day grid's
// layout, with the handlers the main window's preparation fires.
class agendas : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendas";

    // Flags of the window, kept while it is not loaded: its opener sets them before loading it.
    inline static std::int16_t agendalista = 0; // the day view reloads only while 1

    agendas();

    virtual void listardoctoresturno();
    virtual void listarturnos();
    virtual void establecerdias();
    // "Buscar": the patient chooser to find a patient's appointments.
    void buscar_Click();

    QCheckBox* faltodosveces12meses;
    Combo* sucursal;
    QRadioButton* ordenarnom;
    QRadioButton* ordenarespe;
    Combo* lisdocto;
    QLabel* fechaanio;
    Combo* fechames;
    QLabel* fechaactiva;
    QFrame* fechaframe;
    QFrame* framedias;
    std::vector<QRadioButton*> fechadia; // fechadia[i - 1] is `fechadia(i)`, 1 to 84
    QFrame* framedetalle2;
    Grilla* lista;
    QFrame* frameayuda;
    QPushButton* ayuda;

private:
    void fechadia_Click(int indice);
    void lisdocto_Click();
    void asignarFechaactiva(const QDate& fecha);
    void ordenar_Click();
};

} // namespace agenda
