#pragma once

#include "core/ventana_trabajo.h"

#include <QLabel>
#include <QLineEdit>

namespace billing {

// Stand-in balances filter: the patient-number range, order dates and the professional and insurer
// filters.
class saldosfiltro : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "saldosfiltro";

    saldosfiltro();

    virtual void listarcoberesta();
    virtual void listarlisdocto();

    QLabel* Label6315; // `Label63(15)`
    QLineEdit* inipaci;
    QLabel* Label6316; // `Label63(16)`
    QLineEdit* finpaci;
    QLineEdit* inifecha;
    QLineEdit* finfecha;
    Combo* lisdocto;
    Combo* listaobra;
};

} // namespace billing
