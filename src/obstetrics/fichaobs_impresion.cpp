// The printouts of the control grids: one block of "label: value" lines per control.

#include "core/conversiones.h"
#include "core/impresion_clinica.h"
#include "obstetrics/fichaobs.h"
#include "platform/controles/grilla.h"

namespace obstetrics {

namespace {

const QString kAbre = QStringLiteral("<html><body><font face='Verdana' size=2>");
const QString kCierra = QStringLiteral("</font></body></html>");
const QString kSeparador = QStringLiteral("<br><p>&nbsp;</p><br>");

// Typed text prints as typed, its line breaks kept.
QString html(const QString& texto) {
    return core::saltosahtml(core::textohtml(texto));
}

} // namespace

QString fichaobs::documentoDeControles(const platform::controles::Grilla& grilla) {
    QString texto = kAbre;
    for (int fila = 1; fila < grilla.filas(); ++fila) {
        // The first column is the row key and the last the sort key.
        for (int columna = 1; columna < grilla.columnas() - 1; ++columna)
            texto += QStringLiteral("<br><b>") + html(grilla.texto(0, columna)) + QStringLiteral(":</b> ") +
                     html(grilla.texto(fila, columna));
        texto += kSeparador;
    }
    return texto + kCierra;
}

void fichaobs::imprimirm_Click() {
    core::imprimirclinica(
        {static_cast<double>(nropaci()), QStringLiteral("FICHA OBSTÉTRICA - EXAMEN MATERNO FETAL"),
         documentoDeControles(*listam), QStringLiteral("Ficha Obstétrica - Examen Materno Fetal")});
}

} // namespace obstetrics
