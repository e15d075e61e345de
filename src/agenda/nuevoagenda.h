#pragma once

#include "core/ventana_trabajo.h"

#include <QLineEdit>
#include <QPushButton>

namespace agenda {

// One contact of the phone book, new or existing, as `contactonuevo` says.
class nuevoagenda : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "nuevoagenda";

    nuevoagenda();

    void guardar_Click();

    QLineEdit* ape;
    QLineEdit* nom;
    QLineEdit* tel1;
    QLineEdit* tel2;
    QLineEdit* dom;
    QPushButton* guardar;
    QPushButton* cancelar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

} // namespace agenda
