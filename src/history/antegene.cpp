#include "history/antegene.h"

#include "history/listas_antecedentes.h"
#include "platform/controles/lista.h"

#include <QFormLayout>
#include <QPushButton>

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
    listaanteper = agregarlista(*disposicion, QStringLiteral("listaanteper"), QStringLiteral("Patologías:"));
    elimidiagper = agregareliminar(*disposicion, QStringLiteral("elimidiagper"));
    listaantepermedi =
        agregarlista(*disposicion, QStringLiteral("listaantepermedi"), QStringLiteral("Medicamentos:"));
    elimimediper = agregareliminar(*disposicion, QStringLiteral("elimimediper"));
}

} // namespace history
