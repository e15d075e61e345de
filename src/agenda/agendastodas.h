#pragma once

#include "core/ventana_trabajo.h"

#include <QCheckBox>
#include <QLabel>
#include <vector>

namespace agenda {

// Stand-in of the window with the agendas of every professional for one day: what the day view sets
// before showing it, its listing entry point and its closing; the dialogs it opens enable it again
// when they close.
class agendastodas : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendastodas";

    agendastodas();

    void Form_Unload() override;
    // Does nothing while `agendastodaslista` is 0 or the database cannot be used.
    void listaragendas();
    // Lists one column again (its index among the columns); the same gate as `listaragendas`.
    void listarturnos(int indice);

    QLabel* diafecha;
    QLabel* diasemana;
    QCheckBox* ocultarturnosocu;
    QCheckBox* ocultaragensinhoras;
    Combo* sucursal;
    int listadas = 0; // listings run, until the real grids replace this stand-in
    std::vector<int> columnaslistadas;
};

} // namespace agenda
