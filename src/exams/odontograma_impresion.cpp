// The odontogram's two printouts, of what the window shows, saved or not: the chart picture with its
// date and notes, and the list of the coded faces.

#include "core/conversiones.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/impresion.h"
#include "core/impresion_clinica.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "core/visores.h"
#include "exams/odontograma.h"
#include "patients/pacientes.h"
#include "platform/db/registros.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <map>

namespace exams {

namespace {

using platform::db::Registros;

const QString kAbre = QStringLiteral("<html><body><font face='Verdana' size=2>");
const QString kCierra = QStringLiteral("</font></body></html>");

QString bloqueFecha(const QString& fecha) {
    return kAbre + QStringLiteral("<b>Fecha:</b> ") + core::textohtml(fecha) + QStringLiteral("<br>") +
           kCierra;
}

QString bloqueNotas(const QString& notas) {
    if (notas.isEmpty()) return {};
    return kAbre + QStringLiteral("<br>.<br>.<br><b>Notas Importantes:</b> ") +
           core::saltosahtml(core::textohtml(notas)) + QStringLiteral("<br>") + kCierra;
}

// The chart picture as a bitmap file's bytes; none when it cannot be encoded.
QByteArray bytesBmp(const QImage& imagen) {
    QByteArray bytes;
    QBuffer destino(&bytes);
    destino.open(QIODevice::WriteOnly);
    return imagen.save(&destino, "BMP") ? bytes : QByteArray();
}

// "SURNAME SECOND, NAMES" as the patient record shows them, untrimmed; no second surname, no blank.
QString nombrePaciente() {
    const auto& p = core::ventana<patients::pacientes>();
    QString nombre = p.apellido->text().toUpper();
    if (!p.apellido2->text().trimmed().isEmpty()) nombre += u' ' + p.apellido2->text().toUpper();
    return nombre + QStringLiteral(", ") + p.nombres->text().toUpper();
}

// The catalogue's name of each code, looked up once.
class Practicas {
public:
    const QString& nombre(const QString& codigo) {
        auto it = nombres_.find(codigo);
        if (it != nombres_.end()) return it->second;
        Registros rs(core::conexion,
                     QStringLiteral("SELECT nombre FROM [Lista Nomenclador] WHERE codigo = ? ORDER BY id"),
                     {codigo});
        return nombres_.emplace(codigo, rs.fin() ? QString() : rs["nombre"].aTexto()).first->second;
    }

private:
    std::map<QString, QString> nombres_;
};

// One line per coded face, in chart order: slot by slot, face 1 to 5.
std::vector<platform::informes::Fila> carasCodificadas(const Dientes& dientes) {
    std::vector<platform::informes::Fila> lineas;
    Practicas practicas;
    for (int ranura = 1; ranura <= Dientes::kRanuras; ++ranura) {
        const int diente = dienteranura(ranura);
        for (int cara = 1; cara <= Dientes::kCaras; ++cara) {
            const QString codigo = dientes.codigo(diente, cara);
            if (codigo.isEmpty()) continue;
            lineas.push_back(
                {{QStringLiteral("impri2"), QString::number(diente)},
                 {QStringLiteral("impri1"), codigo + QStringLiteral("   ") + practicas.nombre(codigo)},
                 {QStringLiteral("impri3"), superficie(diente, cara).nombre}});
        }
    }
    return lineas;
}

} // namespace

QString odontograma::notas() const {
    return obser->toPlainText().trimmed().replace(u'\n', QStringLiteral("\r\n"));
}

void odontograma::imprimirgra_Click() {
    if (!core::verificarbase()) return;
    core::PunteroOcupado ocupado;
    const double paciente = core::ventana<patients::pacientes>().HC->text().trimmed().toDouble();
    core::ImpresionClinica impresion{paciente, QStringLiteral("ODONTOGRAMA"), bloqueFecha(fecha->text()),
                                     windowTitle()};
    impresion.foto = bytesBmp(odonto->imagen);
    impresion.documento2 = bloqueNotas(notas());
    core::imprimirclinica(impresion);
}

void odontograma::imprimirdat_Click() {
    if (!core::verificarbase()) return;
    core::PunteroOcupado ocupado;
    core::Impresion pasos;
    pasos.diseno = QStringLiteral("rptodontogramadatos");
    pasos.lineas = carasCodificadas(odoeditado);
    pasos.llenar = [this](Registros& rs) {
        rs.asignar(QStringLiteral("nrohc"), 0);
        rs.asignar(QStringLiteral("impri1"), fecha->text());
        rs.asignar(QStringLiteral("impri3"), nombrePaciente());
        rs.asignar(QStringLiteral("imprihc"), notas());
        const bool firma = QFileInfo::exists(core::rutafirma());
        core::copiarfirma(rs);
        if (firma)
            core::escribirmedico(rs);
        else
            for (const char* columna : {"impri8", "impri9", "impri10", "impri7"})
                rs.asignar(QString::fromLatin1(columna), QString());
    };
    const auto informe = core::prepararimpresion(pasos);
    if (informe) core::mostrarenvisor(informe, core::kVisorClinico, QStringLiteral("Odontograma"));
}

} // namespace exams
