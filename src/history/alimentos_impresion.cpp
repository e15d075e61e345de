// The printed feeding record, from the window's boxes as they stand.

#include "core/conversiones.h"
#include "core/impresion_clinica.h"
#include "core/verificacion.h"
#include "history/alimentos.h"
#include "history/paciente_abierto.h"

#include <QLineEdit>

namespace history {

namespace {

const QString kEspacio = QStringLiteral("<br><p>&nbsp;</p><br><p>&nbsp;</p><br>");

// The row's line: its age and details, or its details alone, or nothing. Typed texts print as typed.
QString linea(const AlimentoFila& fila, const QString& edad, const QString& detalle) {
    if (!edad.isEmpty()) {
        const QString texto =
            QString::fromUtf8(fila.lineaEdad) + core::textohtml(edad) + QStringLiteral(" meses.");
        return detalle.isEmpty() ? texto : texto + u' ' + core::textohtml(detalle);
    }
    return detalle.isEmpty() ? QString() : QString::fromUtf8(fila.lineaDetalle) + core::textohtml(detalle);
}

QString documento(const alimentos& v) {
    QString bloques[3];
    for (std::size_t i = 0; i < kAlimentos.size(); ++i)
        bloques[kAlimentos[i].bloque] +=
            linea(kAlimentos[i], v.edad.at(i)->text().trimmed(), v.detalle.at(i)->text().trimmed());
    QString texto = QStringLiteral("<html><body><font face='Verdana' size=2>") + bloques[AlimentoFila::Pecho];
    if (!bloques[AlimentoFila::Leches].isEmpty())
        texto += kEspacio + QStringLiteral("<b><u>Leches (hasta):</u></b>") + bloques[AlimentoFila::Leches];
    if (!bloques[AlimentoFila::Solidos].isEmpty())
        texto += kEspacio + QStringLiteral("<b><u>Sólidos (desde):</u></b>") + bloques[AlimentoFila::Solidos];
    return texto + QStringLiteral("</font></body></html>");
}

} // namespace

void alimentos::imprimir_Click() {
    if (!core::verificarbase()) return;
    core::imprimirclinica({static_cast<double>(pacienteabierto()), QStringLiteral("ALIMENTACIÓN"),
                           documento(*this), QStringLiteral("Alimentación")});
}

} // namespace history
