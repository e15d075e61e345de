// The purges of old records and of patients.

#include "config/configuracion.h"

#include "core/fechas.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "patients/eliminacion.h"
#include "platform/db/conexion.h"
#include "platform/dialogos.h"
#include "platform/error.h"

#include <QDateTime>
#include <limits>

namespace config {

namespace {

namespace dialogos = platform::dialogos;

constexpr long kErrorDesbordamiento = 6;

void aviso(const QString& texto) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                      QStringLiteral("Aviso..."));
}

bool confirmar(const QString& pregunta) {
    return dialogos::mensaje(pregunta, dialogos::Botones::SiNo, dialogos::Icono::Critico,
                             QStringLiteral("Atención..."), 2) == dialogos::Respuesta::Si;
}

void hecho() {
    dialogos::mensaje(QStringLiteral("La eliminación de registros se efectuó correctamente."),
                      dialogos::Botones::Aceptar, dialogos::Icono::Informacion, QStringLiteral("Aviso..."));
}

} // namespace

void configuracion::depurarHasta(QLineEdit& campo, const QString& sql, const QString& falta,
                                 const QString& error, const QString& pregunta) {
    if (!core::verificarbase()) return;
    if (campo.text().trimmed().isEmpty()) {
        aviso(falta);
        campo.setFocus();
        return;
    }
    if (core::validarfecha(campo.text(), error + u'\r') != 0) {
        campo.setFocus();
        return;
    }
    const QDate dia = core::textoafecha(campo.text());
    if (!confirmar(pregunta + dia.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" inclusive?")))
        return;
    {
        core::PunteroOcupado ocupado;
        // The whole chosen day, whatever the time of its rows.
        core::conexion.ejecutar(sql, {QDateTime(dia, QTime(23, 59, 59))});
    }
    hecho();
}

void configuracion::eliminarturnosanteriores_Click() {
    depurarHasta(
        *fechaturnos, QStringLiteral("DELETE FROM [Agenda Turnos] WHERE Fecha <= ? AND NroHC <> -111"),
        QStringLiteral("Debe ingresar la Fecha que se usará para Eliminar los turnos anteriores a la misma."),
        QStringLiteral("ERROR en la Fecha que se usará para Eliminar los turnos anteriores a la misma."),
        QStringLiteral("¿Seguro que desea Eliminar los Turnos anteriores al "));
}

void configuracion::eliminarhistorial_Click() {
    depurarHasta(
        *fechahistorial, QStringLiteral("DELETE FROM [Historial] WHERE fecha <= ?"),
        QStringLiteral(
            "Debe ingresar la Fecha que se usará para Eliminar el historial de accesos anteriores a la "
            "misma."),
        QStringLiteral(
            "ERROR en la Fecha que se usará para Eliminar el historial de accesos anteriores a la misma."),
        QStringLiteral("¿Seguro que desea Eliminar el Historial de Accesos anteriores al "));
}

void configuracion::eliminarcaja_Click() {
    depurarHasta(
        *fechacaja, QStringLiteral("DELETE FROM [Caja] WHERE fecha <= ?"),
        QStringLiteral(
            "Debe ingresar la Fecha que se usará para Eliminar los registros de la Caja anteriores a dicha "
            "fecha."),
        QStringLiteral(
            "ERROR en la Fecha que se usará para Eliminar los registros de la Caja anteriores a dicha "
            "fecha."),
        QStringLiteral("¿Seguro que desea Eliminar los registros de la Caja anteriores al "));
}

void configuracion::eliminarordenes_Click() {
    depurarHasta(
        *fechaordenes, QStringLiteral("DELETE FROM [Pacientes Ordenes] WHERE fecha <= ?"),
        QStringLiteral(
            "Debe ingresar la Fecha que se usará para Eliminar las Ordenes anteriores a dicha fecha."),
        QStringLiteral("ERROR en la Fecha que se usará para Eliminar las Ordenes anteriores a dicha fecha."),
        QStringLiteral("¿Seguro que desea Eliminar las Ordenes anteriores al "));
}

void configuracion::eliminarpagos_Click() {
    depurarHasta(
        *fechapagos, QStringLiteral("DELETE FROM [Pacientes Pagos] WHERE fecha <= ?"),
        QStringLiteral(
            "Debe ingresar la Fecha que se usará para Eliminar los Pagos anteriores a dicha fecha."),
        QStringLiteral("ERROR en la Fecha que se usará para Eliminar los Pagos anteriores a dicha fecha."),
        QStringLiteral("¿Seguro que desea Eliminar los Pagos anteriores al "));
}

void configuracion::eliminarpacientes_Click() {
    if (!core::verificarbase()) return;
    const QString texto = idpacientes->text().trimmed();
    qsizetype cifras = 0;
    while (cifras < texto.size() && texto[cifras].isDigit())
        ++cifras;
    // The field holds at most ten digits: the number fits in 64 bits.
    const qlonglong limite = texto.left(cifras).toLongLong();
    if (limite <= 0) {
        aviso(QStringLiteral("El Nº ID usado como parámetro debe ser mayor a 0 (cero)."));
        idpacientes->setFocus();
        return;
    }
    if (!confirmar(
            QStringLiteral("¿Seguro que desea Eliminar los Pacientes con Nº ID menor a %1?. Si lo hace, "
                           "perderá toda la Historia Clínica de los Pacientes y los registros contables de "
                           "los mismos.")
                .arg(limite)))
        return;
    {
        core::PunteroOcupado ocupado;
        if (limite > std::numeric_limits<std::int32_t>::max())
            throw platform::Error(kErrorDesbordamiento, QStringLiteral("Desbordamiento"));
        patients::eliminarpacientes(core::conexion, core::carpetadatos, patients::Alcance::MenoresQue,
                                    static_cast<std::int32_t>(limite));
    }
    hecho();
}

} // namespace config
