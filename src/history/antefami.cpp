#include "history/antefami.h"

#include "platform/controles/lista.h"

#include <QFormLayout>
#include <QPushButton>

namespace history {

antefami::antefami() {
    setWindowTitle(QStringLiteral("Antecedentes Familiares"));
    auto* disposicion = new QFormLayout(this);
    auto lista = [&](const char* nombre, const QString& rotulo) {
        auto* l = new platform::controles::Lista(this);
        l->setObjectName(QString::fromUtf8(nombre));
        disposicion->addRow(rotulo, l);
        return l;
    };
    auto boton = [&](const char* nombre) {
        auto* b = new QPushButton(QStringLiteral("Eliminar"), this);
        b->setObjectName(QString::fromUtf8(nombre));
        disposicion->addRow(QString(), b);
        return b;
    };
    listaanteper = lista("listaanteper", QStringLiteral("Patologías:"));
    elimidiagper = boton("elimidiagper");
    listaantepermedi = lista("listaantepermedi", QStringLiteral("Medicamentos:"));
    elimimediper = boton("elimimediper");
}

} // namespace history
