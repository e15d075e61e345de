#include "consultations/consultaexagene.h"

#include "core/construccion.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

namespace consultations {

consultaexagene::consultaexagene() : FormularioRevision(QString::fromUtf8(nombreVentana)) {
    unidadtallaetiqueta =
        core::crear<QLabel>(QStringLiteral("unidadtallaetiqueta"), QStringLiteral("Talla (m.):"));
    campos().addRow(unidadtallaetiqueta);
    nuevopercentilo = core::crear<QCheckBox>(QStringLiteral("nuevopercentilo"),
                                             QStringLiteral("Agregar como nuevo control antropométrico."));
    nuevopercentilo->hide();
    campos().addRow(nuevopercentilo);
}

} // namespace consultations
