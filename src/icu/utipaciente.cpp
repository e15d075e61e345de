#include "icu/utipaciente.h"

#include "core/construccion.h"
#include "patients/elecpaci.h"

#include <QVBoxLayout>

namespace icu {

utipaciente::utipaciente() {
    setWindowTitle(QStringLiteral("Paciente en Cama"));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(nrohc = core::crear<core::Etiqueta>(QStringLiteral("nrohc")));
    disposicion->addWidget(nompaci = core::crear<QLabel>(QStringLiteral("nompaci")));
    disposicion->addWidget(dnipaci = core::crear<QLabel>(QStringLiteral("dnipaci")));
}

void utipaciente::pacientes_Click() {
    patients::elecpaci::abrirelecpaci(5, this);
}

} // namespace icu
