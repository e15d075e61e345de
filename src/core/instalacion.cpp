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

QString leerhostwhatsappweb() {
    const QString host = leer(QStringLiteral("Web/clientewhatsapp")).trimmed();
    return host.isEmpty() ? QStringLiteral("web.whatsapp.com") : host;
}

QString leerhostturnosweb() {
    const QString host = leer(QStringLiteral("Web/servidorturnos")).trimmed();
    return host.isEmpty() ? QStringLiteral("localhost") : host;
}

std::int32_t leernumerocliente() {
    bool numero = false;
    const int valor = leer(QStringLiteral("Instalacion/numerocliente")).trimmed().toInt(&numero);
    return numero && valor > 0 ? valor : 0;
}

} // namespace core
