#include "core/historial.h"

#include "core/ajustes.h"
#include "core/globales.h"

#include <QDateTime>
#include <QSysInfo>

namespace core {

namespace {

// Widths of the text columns of `Historial`.
constexpr int kAnchoEquipo = 100;
constexpr int kAnchoVentana = 100;
constexpr int kAnchoAccion = 250;

QDateTime alMinuto(const QDateTime& momento) {
    const QTime hora = momento.time();
    return QDateTime(momento.date(), QTime(hora.hour(), hora.minute()));
}

} // namespace

void registrarhistorial(const QString& ventana, const QString& accion) noexcept {
    try {
        conexion.ejecutar(
            QStringLiteral(
                "INSERT INTO Historial (fecha, equipo, iddoctor, ventana, accion) VALUES (?, ?, ?, ?, ?)"),
            {alMinuto(QDateTime::currentDateTime()), nombreequipo().left(kAnchoEquipo), usuarioactivo(),
             ventana.trimmed().left(kAnchoVentana), accion.trimmed().left(kAnchoAccion)});
    } catch (...) {
    }
}

QString nombreequipo() {
    const QString nombre = QSysInfo::machineHostName();
    return nombre.trimmed().isEmpty() ? QStringLiteral("Desconocido") : nombre;
}

} // namespace core
