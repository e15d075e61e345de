#pragma once

#include "core/ventana_trabajo.h"

#include <QPushButton>
#include <cstdint>

namespace patients {

// Stand-in patient chooser: the filters the main window prepares, an empty search and the release
// of its opener on close.
class elecpaci : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "elecpaci";

    // Flags of the window, kept while it is not loaded: its opener sets them before loading it.
    inline static std::int16_t modoelecpaci = 0;  // purpose of the chooser; 1 = view a patient
    inline static std::int16_t elecpacilisto = 0; // the filters search only while 1

    elecpaci();
    void Form_Load() override;
    void Form_Unload() override;

    virtual void abrir();
    virtual void listarlistaselec(std::int16_t tipolista);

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

} // namespace patients
