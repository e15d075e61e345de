#include "patients/pacientesredu.h"

#include "core/construccion.h"
#include "core/verificacion.h"
#include "patients/elecpaci.h"
#include "platform/controles/lista.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace patients {

using core::crear;

pacientesredu::pacientesredu() {
    setWindowTitle(QStringLiteral("Paciente (vista reducida)"));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(tituloid = crear<QLabel>(QStringLiteral("tituloid")));
    disposicion->addWidget(HC = crear<QLabel>(QStringLiteral("HC")));
    for (auto [control, nombre] : {std::pair{&telcel, "telcel"}, std::pair{&telpar, "telpar"},
                                   std::pair{&tellab, "tellab"}, std::pair{&email, "email"}})
        disposicion->addWidget(*control = crear<QLineEdit>(QString::fromUtf8(nombre)));
    frameaccesoordenes = crear<QFrame>(QStringLiteral("frameaccesoordenes"));
    auto* ordenes = new QVBoxLayout(frameaccesoordenes);
    ordenes->addWidget(medico = crear<platform::controles::Combo>(QStringLiteral("medico")));
    ordenes->addWidget(medicop = crear<platform::controles::Combo>(QStringLiteral("medicop")));
    disposicion->addWidget(frameaccesoordenes);
    disposicion->addWidget(ayuda = crear<QPushButton>(QStringLiteral("ayuda"), QStringLiteral("Ayuda")));
}

void pacientesredu::cargapaciente() {}

void pacientesredu::nuevopaciente() {}

void pacientesredu::Form_Unload() {
    if (!pacienteinsertado || !core::verificarbase()) return;
    if (auto* elector = core::cargada<elecpaci>()) {
        elector->abrir();
        elector->listapaci->setFocus();
    }
}

} // namespace patients
