#pragma once

#include "core/ventana_trabajo.h"

#include <QLineEdit>
#include <cstdint>

namespace patients {

// Stand-in patient listing: the filters the main window prepares, the grid's layout and its sort.
class listados : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "listados";

    // Flags of the window, kept while it is not loaded: its opener sets them before loading it.
    inline static std::int16_t listadolisto = 0;        // the filters search only while 1
    inline static std::int16_t columnaordenlistado = 0; // sort column of the grid

    listados();

    virtual void listarlistado();
    virtual void listarlistaslistado(std::int16_t tipolista);
    virtual void ordenarlistado();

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

} // namespace patients
