#include "core/instalacion.h"

#include "core/archivos_estacion.h"

#include <QSettings>

namespace core {

namespace {

QString leer(const QString& clave, const QString& predeterminado = {}) {
    const QSettings ajustes(rutainstalacion(), QSettings::IniFormat);
    return ajustes.value(clave, predeterminado).toString();
}

} // namespace

QString rutainstalacion() {
    return rutaprograma() + QStringLiteral("/orbelia.ini");
}

QString leerclavebasejet() {
    return leer(QStringLiteral("BaseJet/clave"));
}

QString leerserviciosql() {
    const QString servicio = leer(QStringLiteral("Servidor/servicio")).trimmed();
    return servicio.isEmpty() ? QStringLiteral("postgresql") : servicio;
}

} // namespace core
