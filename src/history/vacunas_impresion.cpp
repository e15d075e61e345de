// The printed vaccination card: every recorded dose and special vaccine of the three types.

#include "core/conversiones.h"
#include "core/fechas.h"
#include "core/impresion_clinica.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "history/paciente_abierto.h"
#include "history/vacunas.h"
#include "history/vacunas_registros.h"

#include <QLabel>

namespace history {

namespace {

const QString kSeparador = QStringLiteral("<br><p>&nbsp;</p><br>");

QString encabezado(int tipo) {
    static const char* const kTitulos[] = {"VACUNAS OFICIALES", "VACUNAS ESPECIALES", "OTRAS VACUNAS"};
    const QString titulo =
        QStringLiteral("<b><u>%1</u></b>").arg(QString::fromUtf8(kTitulos[tipo])) + kSeparador;
    return tipo == 0 ? titulo : kSeparador + QStringLiteral("<p>&nbsp;</p><br>") + titulo;
}

QString linea(const QString& rotulo, const QString& valor) {
    return QStringLiteral("<br><b>%1:</b> ").arg(rotulo) + valor;
}

// Typed texts print as typed.
QString entrada(const RenglonVacuna& r, const QDate& nacimiento) {
    QString texto = kSeparador + linea(QStringLiteral("Vacuna"), core::textohtml(r.vacuna));
    if (r.dosis > 0) {
        texto += linea(QStringLiteral("Dosis"), QString::number(r.dosis) + u'ª');
        texto += linea(QStringLiteral("Edad Sugerida"), edadsugerida(r.meses));
    }
    texto += linea(QStringLiteral("Fecha de Vacunación"), r.fecha.toString(QStringLiteral("dd/MM/yyyy")));
    texto += linea(QStringLiteral("Edad de Vacunación"),
                   nacimiento.isValid() ? core::calcularedad(nacimiento, r.fecha) : QString());
    if (!r.observaciones.isEmpty())
        texto += linea(QStringLiteral("Observaciones"),
                       core::saltosahtml(core::textohtml(r.observaciones)).trimmed());
    return texto;
}

QString documento(std::int32_t paciente, const QDate& nacimiento) {
    QString texto = QStringLiteral("<html><body><font face='Verdana' size=2>");
    for (int tipo = 0; tipo <= 2; ++tipo) {
        QString entradas;
        recorrervacunas(tipo, paciente, [&](const RenglonVacuna& r) {
            if (r.registrado) entradas += entrada(r, nacimiento);
        });
        if (!entradas.isEmpty()) texto += encabezado(tipo) + entradas;
    }
    return texto + QStringLiteral("</font></body></html>");
}

} // namespace

void vacunas::imprimir_Click() {
    if (!core::verificarbase()) return;
    core::PunteroOcupado ocupado;
    const std::int32_t paciente = pacienteabierto();
    core::imprimirclinica({static_cast<double>(paciente), QStringLiteral("VACUNAS"),
                           documento(paciente, core::textoafecha(fecnac->text().mid(1))),
                           QStringLiteral("Vacunas")});
}

} // namespace history
