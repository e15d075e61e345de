#pragma once

#include "provisional/comun.h"

#include <QLineEdit>
#include <cstdint>

namespace provisional {

// Stand-in patient listing: the filters the main window prepares, the grid's layout and its sort.
class listados : public Provisional {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "listados";

    listados();

    Q_INVOKABLE void listarlistado();
    Q_INVOKABLE void listarlistaslistado(std::int16_t tipolista);
    Q_INVOKABLE void ordenarlistado();

    Combo* sexo;
    Combo* comboconsul;
    QLineEdit* consulyear;
    Combo* diacumple;
    Combo* combocumple;
    Combo* edad1;
    Combo* edad2;
    Combo* coberfiltro;
    Combo* ciudad;
    Grilla* lista;
    Combo* listacopia;

private:
    void filtro_Click();
};

} // namespace provisional
