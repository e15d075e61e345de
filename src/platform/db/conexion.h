#pragma once

#include "platform/db/motor.h"

#include <memory>

namespace platform::db {

// The database connection. Opened from a connection text: the Jet form
// ("Provider=Microsoft.Jet.OLEDB.4.0; ... ;Data Source=<file>") on the embedded SQLite file, the
// SQL Server form ("Provider=SQLOLEDB; Initial Catalog=...; Data Source=...") on PostgreSQL.
class Conexion {
public:
    Conexion() = default;
    explicit Conexion(const QString& cadena) { abrir(cadena); }

    void abrir(const QString& cadena);
    void cerrar();
    bool abierta() const { return motor_ != nullptr; }
    Dialecto dialecto() const;

    // Runs one statement; returns the number of rows it changed.
    long long ejecutar(const QString& sql, const std::vector<Valor>& valores = {});

    void iniciarTransaccion();
    void confirmarTransaccion();
    void deshacerTransaccion();
    bool enTransaccion() const;

    Catalogo& catalogo();
    // The engine, shared with the record lists opened on this connection.
    std::shared_ptr<Motor> motor() const;

private:
    std::shared_ptr<Motor> motor_;
};

} // namespace platform::db
