#include "agenda/agendastodas.h"

namespace agenda {

agendastodas::agendastodas() {
    setWindowTitle(QStringLiteral("Agendas del Día"));
    setMinimumSize(320, 200);
}

} // namespace agenda
