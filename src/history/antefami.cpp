#include "history/antefami.h"

#include "history/listas_antecedentes.h"
#include "platform/controles/lista.h"

#include <QFormLayout>
#include <QPushButton>

namespace history {

antefami::antefami() {
    setWindowTitle(QStringLiteral("Antecedentes Familiares"));
    auto* disposicion = new QFormLayout(this);
    listaanteper = agregarlista(*disposicion, QStringLiteral("listaanteper"), QStringLiteral("Patologías:"));
    elimidiagper = agregareliminar(*disposicion, QStringLiteral("elimidiagper"));
    listaantepermedi =
        agregarlista(*disposicion, QStringLiteral("listaantepermedi"), QStringLiteral("Medicamentos:"));
    elimimediper = agregareliminar(*disposicion, QStringLiteral("elimimediper"));
}

} // namespace history
