#include "consultations/consultagine.h"

#include "platform/controles/lista.h"

#include <QFormLayout>

namespace consultations {

consultagine::consultagine() {
    setWindowTitle(QStringLiteral("Consulta Ginecológica"));
    auto* disposicion = new QFormLayout(this);
    papresullis = new platform::controles::Combo(this);
    papresullis->setObjectName(QStringLiteral("papresullis"));
    disposicion->addRow(QStringLiteral("PAP:"), papresullis);
}

} // namespace consultations
