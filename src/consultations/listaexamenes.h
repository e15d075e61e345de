#pragma once

#include "core/ventana_trabajo.h"

#include <QPushButton>
#include <cstdint>

namespace consultations {

// Stand-in list of the stand-alone review or examination records of one type; `Tag` holds the type code.
class listaexamenes : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "listaexamenes";

    listaexamenes();

    virtual void listardoctoresficha();
    virtual void cargaexamenes(std::int16_t tipo);

    Combo* lisdocto;
    QPushButton* eliminar;
    Grilla* lista;
    QFrame* fravistaprevia;
    QPushButton* signosvitales; // inside `fravistaprevia`
    QString Tag;
};

} // namespace consultations
