#include "consultations/consultagine.h"

#include "core/construccion.h"
#include "core/fechas.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"

#include <QDateTime>
#include <QFormLayout>
#include <QLineEdit>

namespace consultations {

consultagine::consultagine() : FormularioRevision(QString::fromUtf8(nombreVentana)) {
    fum = core::crear<QLineEdit>(QStringLiteral("fum"));
    fum->setMaximumWidth(90);
    campos().addRow(QStringLiteral("F.U.M.:"), fum);
    papresullis = core::crear<platform::controles::Combo>(QStringLiteral("papresullis"));
    campos().addRow(QStringLiteral("PAP:"), papresullis);
}

void consultagine::cargarCampos(const platform::db::Registros& rs) {
    if (const platform::db::Valor valor = rs.valor("fum"); !valor.esNulo())
        fum->setText(valor.aFecha().toString(QStringLiteral("dd/MM/yyyy")));
}

void consultagine::guardarCampos(platform::db::Registros& rs) {
    const QDate dia = core::textoafecha(fum->text());
    if (fum->text().trimmed().isEmpty())
        rs.asignar(QStringLiteral("fum"), platform::db::Valor());
    else if (dia.isValid())
        rs.asignar(QStringLiteral("fum"), QDateTime(dia, QTime(0, 0)));
}

} // namespace consultations
