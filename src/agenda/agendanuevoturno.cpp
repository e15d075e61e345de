#include "agenda/agendanuevoturno.h"

#include "core/construccion.h"
#include "core/ubicacion.h"
#include "patients/elecpaci.h"

#include <QVBoxLayout>

namespace agenda {

agendanuevoturno::agendanuevoturno() {
    setWindowTitle(QStringLiteral("Nuevo Turno"));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(motivo = core::crear<Motivo>(QStringLiteral("motivo")));
    disposicion->addWidget(nrohc = core::crear<core::Etiqueta>(QStringLiteral("nrohc")));
    disposicion->addWidget(nompaci = core::crear<QLabel>(QStringLiteral("nompaci")));
    disposicion->addWidget(dnipaci = core::crear<QLabel>(QStringLiteral("dnipaci")));
}

void agendanuevoturno::pacientes_Click() {
    core::PunteroOcupado ocupado;
    patients::elecpaci::abrirelecpaci(2, this);
}

} // namespace agenda
