#include "history/antegine.h"

#include "history/listas_antecedentes.h"
#include "platform/controles/lista.h"

#include <QFormLayout>
#include <QPushButton>

namespace history {

antegine::antegine() {
    setWindowTitle(QStringLiteral("Antecedentes Gineco-Obstétricos"));
    auto* disposicion = new QFormLayout(this);
    listaanteenfergine = agregarlista(*disposicion, QStringLiteral("listaanteenfergine"),
                                      QStringLiteral("Enfermedades Ginecológicas:"));
    elimienfergine = agregareliminar(*disposicion, QStringLiteral("elimienfergine"));
    listaanteopergine = agregarlista(*disposicion, QStringLiteral("listaanteopergine"),
                                     QStringLiteral("Operaciones Ginecológicas:"));
    elimiopergine = agregareliminar(*disposicion, QStringLiteral("elimiopergine"));
}

} // namespace history
