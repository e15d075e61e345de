#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace schema {

// A tab-separated UTF-8 file whose first line names its columns. Blank lines are skipped.
struct ArchivoTsv {
    QString ruta;
    QStringList encabezado;
    std::vector<QStringList> filas; // each padded to the header's width
    std::vector<int> lineas;        // line number in the file of each row, for messages

    // Position of a header column; an error when the file lacks it.
    int columna(const QString& nombre) const;
    // "<file>, línea <n>: <text>", as data errors are reported.
    QString ubicar(std::size_t fila, const QString& texto) const;
};

ArchivoTsv leerTsv(const QString& ruta);

} // namespace schema
