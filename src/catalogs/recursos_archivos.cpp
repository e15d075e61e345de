#include "catalogs/recursos_archivos.h"

#include "core/globales.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace catalogs {

QString carpetaRecursos() {
    return QDir::cleanPath(core::carpetadatos + QStringLiteral("/Imagenes/Graficos"));
}

std::optional<QString> rutaRecurso(const QString& nombre) {
    const QString limpio = nombre.trimmed();
    if (limpio.isEmpty() || limpio == u'.' || limpio == QStringLiteral("..") || limpio.contains(u'/') ||
        limpio.contains(u'\\') || limpio.contains(u':') || limpio.contains(QChar(0)))
        return std::nullopt;
    const QString ruta = QDir::cleanPath(carpetaRecursos() + u'/' + limpio);
    if (QFileInfo(ruta).absolutePath() != QFileInfo(carpetaRecursos() + QStringLiteral("/x")).absolutePath())
        return std::nullopt;
    return ruta;
}

void borrarRecurso(const QString& nombre) {
    if (const auto ruta = rutaRecurso(nombre)) QFile::remove(*ruta);
}

} // namespace catalogs
