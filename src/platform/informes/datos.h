#pragma once

#include "platform/db/valor.h"

#include <QString>
#include <map>
#include <vector>

namespace platform::db {
class Conexion;
}

namespace platform::informes {

// One row of a scratch table: column name in lower case → value.
using Fila = std::map<QString, db::Valor>;

// The value of a column of a row, by name without letter case; null when the row lacks it.
db::Valor valorDe(const Fila& fila, const QString& columna);

// Where a report reads the one row of `Imprimir` and the lines of `Imprimir2`.
class FuenteDatos {
public:
    virtual ~FuenteDatos() = default;
    virtual Fila encabezado() = 0;
    virtual std::vector<Fila> lineas() = 0;
};

// Rows given by the caller.
class DatosEnMemoria : public FuenteDatos {
public:
    DatosEnMemoria(Fila encabezado, std::vector<Fila> lineas)
        : encabezado_(std::move(encabezado)), lineas_(std::move(lineas)) {}
    Fila encabezado() override { return encabezado_; }
    std::vector<Fila> lineas() override { return lineas_; }

private:
    Fila encabezado_;
    std::vector<Fila> lineas_;
};

// The scratch tables through the program's open connection; read afresh at every output.
class DatosDeConexion : public FuenteDatos {
public:
    explicit DatosDeConexion(db::Conexion& conexion) : conexion_(conexion) {}
    Fila encabezado() override;
    std::vector<Fila> lineas() override;

private:
    db::Conexion& conexion_;
};

} // namespace platform::informes
