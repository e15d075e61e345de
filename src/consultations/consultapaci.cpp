#include "consultations/consultapaci.h"

#include "core/construccion.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace consultations {

consultapaci::consultapaci() {
    setWindowTitle(QStringLiteral("Consulta"));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(detalletrata = core::crear<QLineEdit>(QStringLiteral("detalletrata")));
}

void consultapaci::listarconsulta(int, int, int) {}

} // namespace consultations
