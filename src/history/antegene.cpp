#include "history/antegene.h"

#include "platform/controles/lista.h"

#include <QFormLayout>

namespace history {

antegene::antegene() {
    setWindowTitle(QStringLiteral("Antecedentes"));
    auto* disposicion = new QFormLayout(this);
    auto crear = [&](const char* nombre, const QString& rotulo) {
        auto* combo = new platform::controles::Combo(this);
        combo->setObjectName(QString::fromUtf8(nombre));
        disposicion->addRow(rotulo, combo);
        return combo;
    };
    tabaco = crear("tabaco", QStringLiteral("Tabaco:"));
    alcohol = crear("alcohol", QStringLiteral("Alcohol:"));
    drogas = crear("drogas", QStringLiteral("Otras Drogas:"));
}

} // namespace history
