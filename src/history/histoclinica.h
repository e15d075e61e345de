#pragma once

#include "core/ventana_trabajo.h"
#include "platform/controles/texto_enriquecido.h"

#include <QLineEdit>
#include <QPushButton>

namespace history {

// Stand-in clinical history window; `Tag` "1" when the patient window opened it.
class histoclinica : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "histoclinica";

    histoclinica();

    QLineEdit* alergias;
    QLineEdit* antecedenteshc;
    Combo* gruposangui;
    Combo* factorsangui;
    platform::controles::TextoEnriquecido* historia;
    QPushButton* fechahora;
    QPushButton* edad;
    QPushButton* plantilla;
    QString Tag;
};

} // namespace history
