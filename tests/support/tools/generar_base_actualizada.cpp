// Brings a copy of the empty template to the current schema with the Jet upgrade chain:
//   generar_base_actualizada <empty template> <output file>
// The build runs it once, so that each test starts from a copy instead of running the chain itself.

#include "platform/dialogos.h"
#include "schema/jet/actualizacion_jet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <iostream>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "uso: generar_base_actualizada <plantilla vacía> <archivo de salida>\n";
        return 2;
    }
    QCoreApplication aplicacion(argc, argv);
    platform::dialogos::usarGuion();
    const QString plantilla = QString::fromLocal8Bit(argv[1]);
    const QFileInfo destino(QString::fromLocal8Bit(argv[2]));
    QTemporaryDir borrador;
    const QString archivo = borrador.filePath(QStringLiteral("Datos.mdb"));
    if (!borrador.isValid() || !QFile::copy(plantilla, archivo)) {
        std::cerr << "generar_base_actualizada: no se puede copiar " << plantilla.toStdString() << '\n';
        return 1;
    }
    QFile::setPermissions(archivo, QFile::ReadOwner | QFile::WriteOwner);
    const bool actualizada = schema::actualizarBaseJet(platform::db::ParametrosConexion::jet(archivo));
    // Any message means a step failed: the file would not be at the current schema.
    if (!actualizada || !platform::dialogos::mostrados().empty()) {
        for (const auto& m : platform::dialogos::mostrados())
            std::cerr << m.texto.toStdString() << '\n';
        std::cerr << "generar_base_actualizada: la cadena de actualización no terminó\n";
        return 1;
    }
    // Copied beside the output and renamed into place, so an interrupted build leaves no half file.
    QDir().mkpath(destino.absolutePath());
    const QString parcial = destino.absoluteFilePath() + QStringLiteral(".parcial");
    QFile::remove(parcial);
    QFile::remove(destino.absoluteFilePath());
    if (!QFile::copy(archivo, parcial) || !QFile::rename(parcial, destino.absoluteFilePath())) {
        std::cerr << "generar_base_actualizada: no se puede escribir " << destino.filePath().toStdString()
                  << '\n';
        return 1;
    }
    return 0;
}
