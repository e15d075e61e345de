#pragma once

#include <cstdint>

#include "core/etiqueta.h"
#include "core/ventana_trabajo.h"

#include <QLineEdit>

namespace billing {

// Stand-in payments window: the periods, branch and user lists of the payments received and of the
// insurer's orders to pay, which the main window fills.
class contables : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "contables";

    // Flags of the window, kept while it is not loaded: its opener sets them before loading it.
    inline static std::int16_t contablescargando = 0; // the window lists nothing while 1
    inline static std::int16_t contableseditando = 0; // 0 browsing, 1 adding a payment, 2 modifying one

    contables();

    virtual void listarcobercontab();
    virtual void listarlisdocto1();
    virtual void listarlisdocto2();
    virtual void listarlisdocto2p();
    virtual void listarpagosobrasocialsql();
    virtual void listarpagosrecibidossql();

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

    // The patient of a new payment, chosen in the patient chooser.
    void pacientes_Click();
    // The hidden label's change: the chosen patient's orders.
    void changenrohc_Change();
    virtual void listarordenes();
    core::Etiqueta* nrohc; // the patient's key in `Tag`, the number as shown in the caption
    QLabel* changenrohc;
    QLabel* nompaci;
    Combo* listaordenes;
};

} // namespace billing
