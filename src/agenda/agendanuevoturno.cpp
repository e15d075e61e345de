#include "agenda/agendanuevoturno.h"

#include "core/construccion.h"

#include <QVBoxLayout>

namespace agenda {

agendanuevoturno::agendanuevoturno() {
    setWindowTitle(QStringLiteral("Nuevo Turno"));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(motivo = core::crear<Motivo>(QStringLiteral("motivo")));
}

} // namespace agenda
