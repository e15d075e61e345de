#pragma once

#include <cstdint>

#include "core/ventana_trabajo.h"

#include <QLineEdit>

namespace reports {

// Stand-in appointment, order and session reports: the periods and the lists the main window fills.
class estadisticas2 : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "estadisticas2";

    // Flags of the window, kept while it is not loaded: its opener sets them before loading it.
    inline static std::int16_t cargandoestadisticas =
        0; // 1 when opened directly, not from the full reports window

    estadisticas2();
    void Form_Unload() override;

    virtual void listarciudadesreporte();
    virtual void listarcoberturasestadisticas2();
    virtual void listardoctorestadisticas2();
    virtual void listarmotivosturnos();

    QLineEdit* entre;
    QLineEdit* hasta;
    QLineEdit* fechaentregadesde;
    QLineEdit* fechaentregahasta;
    QLineEdit* fechaautorizaciondesde;
    QLineEdit* fechaautorizacionhasta;
    Combo* lisdocto;
    Combo* cobertura;
    Combo* sucursal; // 0 all branches, n branch n
    Combo* motivo;
    Combo* lisusuario;
    Combo* cobertura2;
    Combo* ciudad;
};

} // namespace reports
