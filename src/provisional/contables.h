#pragma once

#include "provisional/comun.h"

#include <QLineEdit>

namespace provisional {

// Stand-in payments window: the periods, branch and user lists of the payments received and of the
// insurer's orders to pay, which the main window fills.
class contables : public Provisional {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "contables";

    contables();

    Q_INVOKABLE void listarcobercontab();
    Q_INVOKABLE void listarlisdocto1();
    Q_INVOKABLE void listarlisdocto2();
    Q_INVOKABLE void listarlisdocto2p();
    Q_INVOKABLE void listarpagosobrasocialsql();
    Q_INVOKABLE void listarpagosrecibidossql();

    // Payments received
    Combo* lissucursal; // 0 all branches, n > 0 branch n - 1
    QLineEdit* inifechapagre;
    QLineEdit* finfechapagre;
    Combo* lisdoctopr;
    Combo* lisdoctoprorden;
    Combo* lisdocto1;
    Grilla* lista1;
    // Insurer's orders to pay
    QLineEdit* fecpag;
    QLineEdit* inifecha;
    QLineEdit* finfecha;
    Combo* listao2;
    Combo* lisdocto2;
    Combo* lisdocto2p;
    Grilla* lista2;
};

} // namespace provisional
