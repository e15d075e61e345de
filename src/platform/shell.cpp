#include "platform/shell.h"

#include "platform/error.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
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

// Whether an association list (mimeinfo.cache, mimeapps.list: "type=app.desktop;...") names an
// application for one of `tipos`, outside its "Removed Associations" section.
bool asociaAlguno(const QString& archivo, const QStringList& tipos) {
    QFile lista(archivo);
    if (!lista.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    bool quitadas = false;
    while (!lista.atEnd()) {
        const QString linea = QString::fromUtf8(lista.readLine()).trimmed();
        if (linea.startsWith(u'[')) {
            quitadas = linea == QLatin1String("[Removed Associations]");
            continue;
        }
        const qsizetype igual = linea.indexOf(u'=');
        if (quitadas || igual <= 0) continue;
        if (tipos.contains(linea.left(igual).trimmed()) &&
            !linea.mid(igual + 1).remove(u';').trimmed().isEmpty())
            return true;
    }
    return false;
}

} // namespace

bool hayAplicacionPara(const QString& ruta) {
    const QMimeType tipo = QMimeDatabase().mimeTypeForFile(ruta);
    const QStringList tipos = QStringList{tipo.name()} + tipo.aliases();
    QStringList listas;
    for (const QString& carpeta : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        listas << QDir(carpeta).filePath(QStringLiteral("mimeinfo.cache"))
               << QDir(carpeta).filePath(QStringLiteral("mimeapps.list"));
    for (const QString& carpeta : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        listas << QDir(carpeta).filePath(QStringLiteral("mimeapps.list"));
    for (const QString& lista : listas)
        if (asociaAlguno(lista, tipos)) return true;
    return false;
}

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
    if (!hayAplicacionPara(ruta))
        throw Error(kErrorSinAplicacion, QStringLiteral("No hay ninguna aplicación para abrir el archivo"));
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
