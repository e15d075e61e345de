#include "schema/plantilla/tsv.h"

#include "platform/error.h"

#include <QFile>

namespace schema {

namespace {

constexpr long kErrorArchivoNoEncontrado = 53;
constexpr long kErrorTsvInvalido = 5;

} // namespace

int ArchivoTsv::columna(const QString& nombre) const {
    const int indice = static_cast<int>(encabezado.indexOf(nombre));
    if (indice < 0)
        throw platform::Error(kErrorTsvInvalido,
                              QStringLiteral("%1: falta la columna \"%2\".").arg(ruta, nombre));
    return indice;
}

QString ArchivoTsv::ubicar(std::size_t fila, const QString& texto) const {
    return QStringLiteral("%1, línea %2: %3").arg(ruta).arg(lineas.at(fila)).arg(texto);
}

ArchivoTsv leerTsv(const QString& ruta) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text))
        throw platform::Error(kErrorArchivoNoEncontrado,
                              QStringLiteral("No se puede leer %1: %2").arg(ruta, archivo.errorString()));
    ArchivoTsv tsv{ruta, {}, {}, {}};
    const QStringList lineas = QString::fromUtf8(archivo.readAll()).split(u'\n');
    for (int i = 0; i < lineas.size(); ++i) {
        const QString linea = QString(lineas[i]).remove(u'\r');
        if (linea.trimmed().isEmpty()) continue;
        QStringList campos = linea.split(u'\t');
        if (tsv.encabezado.isEmpty()) {
            tsv.encabezado = campos;
            continue;
        }
        if (campos.size() > tsv.encabezado.size())
            throw platform::Error(
                kErrorTsvInvalido,
                QStringLiteral("%1, línea %2: más campos que columnas.").arg(ruta).arg(i + 1));
        while (campos.size() < tsv.encabezado.size())
            campos.append(QString());
        tsv.filas.push_back(campos);
        tsv.lineas.push_back(i + 1);
    }
    return tsv;
}

} // namespace schema
