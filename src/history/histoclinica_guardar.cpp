#include "agenda/atencion_turno.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "history/histoclinica.h"
#include "patients/pacientes.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"

#include <QDate>
#include <QLineEdit>

namespace history {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;

enum class Resultado { Guardado, SinPaciente, CambiadoPorOtro };

QString textoHistoria(const platform::db::Valor& valor) {
    return valor.esNulo() ? QString() : valor.aTexto();
}

} // namespace

void histoclinica::aceptar_Click() {
    if (!core::verificarbase()) return;
    core::PunteroOcupado reloj;
    auto& ficha = core::ventana<patients::pacientes>();
    const int paciente = ficha.HC->text().trimmed().toInt();
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    Resultado resultado = Resultado::Guardado;
    // The row is taken first, so that no other workstation writes it between the test and the save.
    platform::db::enTransaccion(core::conexion, [&] {
        core::conexion.ejecutar(
            QStringLiteral("UPDATE [Pacientes] SET HC = HC WHERE NroHC = %1").arg(paciente));
        Registros rs(core::conexion,
                     QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = %1").arg(paciente));
        if (rs.fin()) {
            resultado = Resultado::SinPaciente;
            return;
        }
        rs.moverUltimo();
        if (textoHistoria(rs.valor("HC")) != textoHistoria(hcleida)) {
            resultado = Resultado::CambiadoPorOtro;
            return;
        }
        rs.asignar(QStringLiteral("GrupoSanguineo"), gruposangui->indice());
        rs.asignar(QStringLiteral("FactorSanguineo"), factorsangui->indice());
        rs.asignar(QStringLiteral("alergias"),
                   alergias->toPlainText().trimmed().replace(u'\n', QStringLiteral("\r\n")));
        rs.asignar(QStringLiteral("antecedenteshc"),
                   antecedenteshc->toPlainText().trimmed().replace(u'\n', QStringLiteral("\r\n")));
        const QString rtf = QString::fromUtf8(historia->textoRtf());
        rs.asignar(QStringLiteral("HC"), rtf);
        rs.asignar(QStringLiteral("UltimaCons"), QDate::currentDate());
        rs.actualizar();
        hcleida = rtf;
    });
    if (resultado == Resultado::SinPaciente) {
        dialogos::mensaje(QStringLiteral("Este paciente no Existe, probablemente a sido eliminado."),
                          dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                          QStringLiteral("Atención..."));
        return;
    }
    if (resultado == Resultado::CambiadoPorOtro) {
        dialogos::mensaje(
            QStringLiteral("La Historia Clínica fue modificada por otro usuario mientras usted la "
                           "editaba. Ciérrela y vuelva a abrirla antes de guardar."),
            dialogos::Botones::Aceptar, dialogos::Icono::Critico, QStringLiteral("Atención..."));
        return;
    }
    ficha.ultcon->setText(hoy);
    const int turno = ficha.idturnohc->text().trimmed().toInt();
    if (turno > 0 && turno == idturnohc->text().trimmed().toInt()) agenda::atenderalguardar(turno);
    descargar();
}

} // namespace history
