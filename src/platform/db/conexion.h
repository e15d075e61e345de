#pragma once

#include "platform/db/motor.h"

#include <functional>
#include <memory>

namespace platform::db {

// The database connection, opened from its parameters: the Jet dialect on the embedded SQLite
// file, the SQL Server dialect on PostgreSQL.
class Conexion {
public:
    Conexion() = default;
    explicit Conexion(const ParametrosConexion& parametros) { abrir(parametros); }

    void abrir(const ParametrosConexion& parametros);
    void cerrar();
    bool abierta() const { return motor_ != nullptr; }
    Dialecto dialecto() const;
    // What the open connection was opened from.
    const ParametrosConexion& parametros() const { return parametros_; }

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
    ParametrosConexion parametros_;
};

// Runs `escrituras` in one transaction of `conexion`: all of it is written, or, on any failure
// (which goes on to the caller, after the rollback), nothing.
void enTransaccion(Conexion& conexion, const std::function<void()>& escrituras);

} // namespace platform::db
