#include "patients/fotopaciente.h"

#include "core/errores_ui.h"
#include "core/globales.h"
#include "platform/db/archivo_sqlite.h"
#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace patients {

namespace {

void crearcarpeta(const QString& ruta) {
    if (QFileInfo(ruta).isDir()) return;
    if (!QDir().mkdir(ruta))
        throw platform::Error(76, QStringLiteral("No se ha encontrado la ruta de acceso"));
}

} // namespace

QString rutafoto(const QString& hc) {
    return core::carpetadatos + QStringLiteral("/Imagenes/Fotos/Foto") + hc.trimmed();
}

void crearcarpetasfotos() {
    crearcarpetasimagenes(QStringLiteral("Fotos"));
}

void crearcarpetasimagenes(const QString& subcarpeta) {
    crearcarpeta(core::carpetadatos + QStringLiteral("/Imagenes"));
    crearcarpeta(core::carpetadatos + QStringLiteral("/Imagenes/") + subcarpeta);
}

void copiarfoto(const QString& origen, const QString& destino) {
    if (!QFileInfo::exists(origen)) throw platform::Error(53, QStringLiteral("No se encontró el archivo"));
    if (QFileInfo::exists(destino) && !QFile::remove(destino))
        throw platform::Error(70, QStringLiteral("Permiso denegado"));
    if (!QFile::copy(origen, destino))
        throw platform::Error(75, QStringLiteral("Error de acceso a la ruta o el archivo"));
    // The copy keeps the source's mode: a patient's photo is never open to other accounts.
    platform::db::restringirPermisos(destino);
}

QPixmap cargarfoto(const QString& ruta) {
    QImageReader lector(ruta);
    lector.setDecideFormatFromContent(true);
    const QImage imagen = lector.read();
    if (imagen.isNull()) throw platform::Error(481, QStringLiteral("La imagen no es válida"));
    return QPixmap::fromImage(imagen);
}

QString textoerrorfoto(const std::exception& error) {
    return core::comoError(error).textoMensaje() +
           QStringLiteral(
               "\r\n\r\nVerifique que la carpeta del programa en la PC servidor esté compartida con "
               "los permisos de lectura y escritura habilitados.");
}

} // namespace patients
