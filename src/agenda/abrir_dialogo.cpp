#include "agenda/abrir_dialogo.h"
#include "agenda/agendas.h"
#include "agenda/agendastodas.h"
#include "core/globales.h"

namespace agenda {

void devolverAbridor(const QString& marca) {
    if (marca.trimmed().toInt() == 1) {
        core::habilitar<agendas>();
        core::refrescaragenda = 1;
        return;
    }
    core::habilitar<agendastodas>();
}

} // namespace agenda
