#pragma once

#include "provisional/comun.h"

#include <QPushButton>
#include <cstdint>

namespace provisional {

// Stand-in patient chooser: the filters the main window prepares, an empty search and the release
// of its opener on close.
class elecpaci : public Provisional {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "elecpaci";

    elecpaci();
    void Form_Load() override;
    void Form_Unload() override;

    Q_INVOKABLE void abrir();
    Q_INVOKABLE void listarlistaselec(std::int16_t tipolista);

    Combo* sexo;
    Combo* edad1;
    Combo* edad2;
    Combo* coberfiltro;
    Combo* ciudad;
    QFrame* frametitu;
    Grilla* listapaci;
    QPushButton* aceptar;
    QPushButton* eliminar;

private:
    void filtro_Click();
};

} // namespace provisional
