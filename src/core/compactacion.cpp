#include "core/compactacion.h"

#include "core/errores_ui.h"
#include "platform/db/archivo_sqlite.h"
#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace core {

namespace {

constexpr long kErrorArchivo = 75; // path/file access error

void eliminar(const QString& archivo) {
    if (QFile::exists(archivo) && !QFile::remove(archivo))
        throw platform::Error(kErrorArchivo,
                              QStringLiteral("Error de acceso a la ruta o el archivo: %1").arg(archivo));
}

QString rutaCopia(const QString& archivo) {
    const QFileInfo info(archivo);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("2.") + info.suffix());
}

} // namespace

short compactarArchivo(const QString& archivo) {
    const QString copia = rutaCopia(archivo);
    try {
        // One exclusive use over both steps: no connection writes between the copy and the swap,
        // and the leftovers of a compaction killed earlier go first.
        const platform::db::UsoExclusivo uso(archivo);
        platform::db::borrarRestos(archivo);
        eliminar(copia);
        platform::db::compactarBase(archivo, copia);
        platform::db::reemplazarBase(copia, archivo);
        eliminar(copia);
        return 1;
    } catch (const std::exception& e) {
        mostrarError(comoError(e));
    }
    return 0;
}

short compactarbase(const QString& carpetadatos) {
    return compactarArchivo(QDir(carpetadatos).filePath(QStringLiteral("Datos.mdb")));
}

} // namespace core
