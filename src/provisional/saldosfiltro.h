#pragma once

#include "provisional/comun.h"

#include <QLabel>
#include <QLineEdit>

namespace provisional {

// Stand-in balances filter: the patient-number range, order dates and the professional and insurer
// filters.
class saldosfiltro : public Provisional {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "saldosfiltro";

    saldosfiltro();

    Q_INVOKABLE void listarcoberesta();
    Q_INVOKABLE void listarlisdocto();

    QLabel* Label6315; // `Label63(15)`
    QLineEdit* inipaci;
    QLabel* Label6316; // `Label63(16)`
    QLineEdit* finpaci;
    QLineEdit* inifecha;
    QLineEdit* finfecha;
    Combo* lisdocto;
    Combo* listaobra;
};

} // namespace provisional
