#pragma once

#include "provisional/comun.h"

#include <QLineEdit>
#include <QRadioButton>

namespace provisional {

// Stand-in cash box: the period, branch and the user, professional and insurer filters the main
// window fills.
class caja : public Provisional {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "caja";

    caja();

    Q_INVOKABLE void listarcaja();
    Q_INVOKABLE void listarcobercaja();
    Q_INVOKABLE void listardoctorescaja();
    Q_INVOKABLE void listarusuarioscaja();

    QLineEdit* desde;
    QLineEdit* hasta;
    Combo* lissucursal; // 0 all branches, 1 without a branch, n + 1 branch n
    QRadioButton* usuariosmedicos;
    QRadioButton* usuariosotros;
    Combo* lisdocto4;
    Lista* lisdocto3;
    Lista* liscober;
    Combo* lisdocto2;
    Grilla* lista2;

private:
    QString condicionSucursal() const;
    void lissucursal_Click();
};

} // namespace provisional
