#include "history/antegine.h"

#include "platform/controles/lista.h"

#include <QFormLayout>
#include <QPushButton>

namespace history {

antegine::antegine() {
    setWindowTitle(QStringLiteral("Antecedentes Gineco-Obstétricos"));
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
    listaanteenfergine = lista("listaanteenfergine", QStringLiteral("Enfermedades Ginecológicas:"));
    elimienfergine = boton("elimienfergine");
    listaanteopergine = lista("listaanteopergine", QStringLiteral("Operaciones Ginecológicas:"));
    elimiopergine = boton("elimiopergine");
}

} // namespace history
