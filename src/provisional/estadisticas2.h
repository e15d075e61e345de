#pragma once

#include "provisional/comun.h"

#include <QLineEdit>

namespace provisional {

// Stand-in appointment, order and session reports: the periods and the lists the main window fills.
class estadisticas2 : public Provisional {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "estadisticas2";

    estadisticas2();
    void Form_Unload() override;

    Q_INVOKABLE void listarciudadesreporte();
    Q_INVOKABLE void listarcoberturasestadisticas2();
    Q_INVOKABLE void listardoctorestadisticas2();
    Q_INVOKABLE void listarmotivosturnos();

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

} // namespace provisional
