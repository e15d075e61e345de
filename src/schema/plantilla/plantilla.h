#pragma once

#include "platform/db/catalogo.h"

#include <QString>
#include <vector>

namespace schema {

// One row that the template ships, with the columns it sets.
struct FilaPlantilla {
    QString tabla;
    std::vector<QString> columnas;
    std::vector<platform::db::Valor> valores;
};

// The empty template database `Datos_Vacio.mdb` as its data folder declares it: `tablas.tsv` holds
// every table and column in creation order; every other `<tabla>.tsv` holds the starting rows of
// that table, one a line, under a header of column names.
struct Plantilla {
    std::vector<platform::db::DefinicionTabla> tablas;
    std::vector<FilaPlantilla> filas;
};

Plantilla leerPlantilla(const QString& carpetaDatos);

// Writes the template into `archivo`, a new database file (it must not exist yet).
void construirPlantilla(const Plantilla& plantilla, const QString& archivo);

} // namespace schema
