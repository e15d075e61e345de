#pragma once

// Reading a written workbook back with a reader of its own (python3-openpyxl), not with the library
// that wrote it: each sheet's name and its rows of text cells, in the workbook's order.

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <iostream>
#include <utility>
#include <vector>

namespace prueba {

struct HojaLeida {
    QString nombre;
    std::vector<QStringList> filas; // every cell as text; an empty cell is ""
};

// Empty when the file cannot be read as a workbook.
inline std::vector<HojaLeida> leerPlanilla(const QString& ruta) {
    static const QString kLector =
        QStringLiteral("import json, sys, openpyxl\n"
                       "libro = openpyxl.load_workbook(sys.argv[1])\n"
                       "print(json.dumps([[h.title, [['' if v is None else str(v) for v in fila]\n"
                       "                             for fila in h.iter_rows(values_only=True)]]\n"
                       "                  for h in libro.worksheets]))\n");
    // The reader's package installs it for the system's interpreter, which another on the path may hide.
    const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3"))
                               ? QStringLiteral("/usr/bin/python3")
                               : QStringLiteral("python3");
    QProcess proceso;
    proceso.start(python, {QStringLiteral("-c"), kLector, ruta});
    proceso.waitForFinished(30000);
    std::cerr << proceso.readAllStandardError().toStdString();
    std::vector<HojaLeida> hojas;
    for (const QJsonValue& hoja : QJsonDocument::fromJson(proceso.readAllStandardOutput()).array()) {
        HojaLeida leida{hoja.toArray().at(0).toString(), {}};
        for (const QJsonValue& fila : hoja.toArray().at(1).toArray()) {
            QStringList celdas;
            for (const QJsonValue& celda : fila.toArray())
                celdas << celda.toString();
            leida.filas.push_back(celdas);
        }
        hojas.push_back(std::move(leida));
    }
    return hojas;
}

} // namespace prueba
