#pragma once

#include "provisional/comun.h"

namespace provisional {

// Stand-in schedule templates of the professional on the users window's current row: the template
// and non-working day lists.
class agendahorarios : public Provisional {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "agendahorarios";

    agendahorarios();
    void Form_Unload() override;

    Q_INVOKABLE void lishorarios();
    Q_INVOKABLE void lisferiados();

    Grilla* lista;
    Lista* feriados;
};

} // namespace provisional
