// The printed milestones record, from the window's boxes and captions as they stand.

#include "core/conversiones.h"
#include "core/impresion_clinica.h"
#include "core/verificacion.h"
#include "history/paciente_abierto.h"
#include "history/pautas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace history {

namespace {

const QString kSeparador = QStringLiteral("<br><p>&nbsp;</p><br>");

QString texto(const QLabel& label) {
    return label.text().trimmed();
}

// Typed texts print as typed.
QString documento(const pautas& v) {
    static const char* const kAreasImpresas[kAreas] = {"Motricidad Fina", "Motricidad Gruesa", "Lenguaje",
                                                       "Comportamiento"};
    QString html = QStringLiteral("<html><body><font face='Verdana' size=2>");
    for (std::size_t i = 0; i < kBandas; ++i) {
        const QString dia = v.fecha.at(i)->text().trimmed();
        if (dia.isEmpty()) continue;
        html += (i == 0 ? QString() : kSeparador) + QStringLiteral("<b>Pauta</b>: ") + texto(*v.banda.at(i));
        for (std::size_t area = 0; area < kAreas; ++area)
            html += QStringLiteral("<br><b>%1</b>: ").arg(QString::fromUtf8(kAreasImpresas[area])) +
                    texto(*v.pauta.at(i).at(area));
        html += QStringLiteral("<br><b>Fecha</b>: ") + core::textohtml(dia);
        html += QStringLiteral("<br><b>Edad</b>: ") + texto(*v.edad.at(i));
    }
    const QString nota = v.notas->toPlainText().replace(u'\n', QStringLiteral("\r\n")).trimmed();
    if (!nota.isEmpty())
        html += kSeparador + QStringLiteral("<p>&nbsp;</p><br><b>Notas</b>: ") +
                core::saltosahtml(core::textohtml(nota));
    return html + QStringLiteral("</font></body></html>");
}

} // namespace

void pautas::imprimir_Click() {
    if (!core::verificarbase()) return;
    core::imprimirclinica({static_cast<double>(pacienteabierto()), QStringLiteral("PAUTAS MADURATIVAS"),
                           documento(*this), QStringLiteral("Pautas Madurativas")});
}

} // namespace history
