#include "platform/shell.h"

#include "platform/error.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

namespace platform::shell {

namespace {

std::function<void(const QString&)>& apertura() {
    static std::function<void(const QString&)> actual;
    return actual;
}

std::function<bool(const QString&)>& aperturaEnlaces() {
    static std::function<bool(const QString&)> actual;
    return actual;
}

} // namespace

bool esEjecutable(const QString& ruta) {
    const QFileInfo info(ruta);
    if (info.isExecutable()) return true;
    // Types a desktop runs rather than shows, whatever their permissions.
    static const char* const kProgramas[] = {"application/x-executable",
                                             "application/x-sharedlib",
                                             "application/x-shellscript",
                                             "application/x-desktop",
                                             "application/x-ms-dos-executable",
                                             "application/x-msdownload",
                                             "application/x-msi",
                                             "application/x-ms-shortcut",
                                             "application/x-java-archive",
                                             "application/vnd.microsoft.portable-executable"};
    const QMimeDatabase tipos;
    for (const QMimeType& tipo : {tipos.mimeTypeForFile(info, QMimeDatabase::MatchExtension),
                                  tipos.mimeTypeForFile(info, QMimeDatabase::MatchContent)})
        for (const char* programa : kProgramas)
            if (tipo.inherits(QString::fromLatin1(programa))) return true;
    return false;
}

void abrirDocumento(const QString& ruta) {
    const QFileInfo info(ruta);
    if (!info.isFile()) throw Error(53, QStringLiteral("No se encontró el archivo"));
    if (esEjecutable(ruta)) throw Error(75, QStringLiteral("Error de acceso a la ruta o el archivo"));
    if (apertura()) {
        apertura()(info.absoluteFilePath());
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())))
        throw Error(5, QStringLiteral("Llamada a procedimiento o argumento no válidos"));
}

void usarApertura(std::function<void(const QString& ruta)> nueva) {
    apertura() = std::move(nueva);
}

bool abrirEnlace(const QString& enlace) {
    // The checks run before a recording stand-in too, as they do for documents.
    const QUrl url(enlace, QUrl::TolerantMode);
    if (!url.isValid() || url.isLocalFile() || url.scheme().isEmpty()) return false;
    if (aperturaEnlaces()) return aperturaEnlaces()(enlace);
    return QDesktopServices::openUrl(url);
}

void usarAperturaEnlaces(std::function<bool(const QString& enlace)> nueva) {
    aperturaEnlaces() = std::move(nueva);
}

} // namespace platform::shell
