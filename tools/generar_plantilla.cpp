// Builds the empty template database from its data folder:
//   generar_plantilla <data folder> <output file>
// The file is built in a scratch folder beside the output and moved into place only when complete,
// so a failed build never leaves half a template where the program looks for one.

#include "platform/error.h"
#include "schema/plantilla/plantilla.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <iostream>

namespace {

constexpr long kErrorRutaInaccesible = 75;

void generar(const QString& carpetaDatos, const QString& salida) {
    const schema::Plantilla plantilla = schema::leerPlantilla(carpetaDatos);
    const QFileInfo destino(salida);
    QDir().mkpath(destino.absolutePath());
    QTemporaryDir borrador(destino.absolutePath() + QStringLiteral("/.plantilla-XXXXXX"));
    if (!borrador.isValid())
        throw platform::Error(
            kErrorRutaInaccesible,
            QStringLiteral("No se puede crear %1: %2").arg(borrador.path(), borrador.errorString()));
    const QString archivo = borrador.filePath(destino.fileName());
    schema::construirPlantilla(plantilla, archivo);
    std::filesystem::rename(archivo.toStdString(), destino.absoluteFilePath().toStdString());
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "uso: generar_plantilla <carpeta de datos> <archivo de salida>\n";
        return 2;
    }
    try {
        generar(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& error) {
        std::cerr << "generar_plantilla: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
