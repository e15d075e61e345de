#pragma once

#include "provisional/comun.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace provisional {

// Stand-in day view: the professional list, the two-month calendar's day buttons and the day grid's
// layout, with the handlers the main window's preparation fires.
class agendas : public Provisional {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendas";

    agendas();

    Q_INVOKABLE void listardoctoresturno();
    Q_INVOKABLE void listarturnos();
    Q_INVOKABLE void establecerdias();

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

} // namespace provisional
