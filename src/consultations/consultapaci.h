#pragma once

#include "core/ventanas.h"

#include <QWidget>

class QLineEdit;

namespace consultations {

// Stand-in consultation window: the treatment details and the item lists a coded list adds to.
class consultapaci : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "consultapaci";

    consultapaci();

    // Lists the consultation's items of one kind (`tipoconsulta` 1 to 5); the lists come with the
    // consultation window itself.
    virtual void listarconsulta(int tipoconsulta, int paciente, int consulta);

    QLineEdit* detalletrata; // kept as typed, line ends included
};

} // namespace consultations
