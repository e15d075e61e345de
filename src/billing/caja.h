#pragma once

#include <cstdint>

#include "core/ventana_trabajo.h"

#include <QLineEdit>
#include <QRadioButton>

namespace billing {

// Stand-in cash box: the period, branch and the user, professional and insurer filters the main
// window fills.
class caja : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "caja";

    // Flags of the window, kept while it is not loaded: its opener sets them before loading it.
    inline static std::int16_t cajalista = 0; // the filter clicks do nothing while 0

    caja();

    virtual void listarcaja();
    virtual void listarcobercaja();
    virtual void listardoctorescaja();
    virtual void listarusuarioscaja();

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

} // namespace billing
