#include "core/procesos.h"

#include "core/archivos_estacion.h"
#include "platform/error.h"

#include <QFileInfo>
#include <QProcess>

namespace core {

namespace {

constexpr long kErrorArchivoNoEncontrado = 53;
constexpr long kErrorAccesoArchivo = 75;

} // namespace

void lanzarprograma(const QString& programa) {
    const QString ruta = rutaprograma() + u'/' + programa;
    if (!QFileInfo::exists(ruta))
        throw platform::Error(kErrorArchivoNoEncontrado, QStringLiteral("No se encontró el archivo"));
    if (!QProcess::startDetached(ruta, {}, rutaprograma()))
        throw platform::Error(kErrorAccesoArchivo, QStringLiteral("Error de acceso a la ruta o el archivo"));
}

} // namespace core
