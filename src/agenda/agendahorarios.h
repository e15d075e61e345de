#pragma once

#include "core/ventana_trabajo.h"

namespace agenda {

// Stand-in schedule templates of the professional on the users window's current row: the template
// and non-working day lists.
class agendahorarios : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendahorarios";

    agendahorarios();
    void Form_Unload() override;

    virtual void lishorarios();
    virtual void lisferiados();

    Grilla* lista;
    Lista* feriados;
};

} // namespace agenda
