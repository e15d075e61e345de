#pragma once

#include "platform/db/catalogo.h"
#include "platform/db/resultado.h"
#include "platform/db/valor.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace platform::db {

enum class Dialecto { Jet = 0, SqlServer = 1 };

// One database engine behind a connection. The statement texts come in the connection's dialect;
// the engine translates them to its own SQL. `?` placeholders take the given values.
class Motor {
public:
    virtual ~Motor() = default;

    virtual Dialecto dialecto() const = 0;
    virtual long long ejecutar(const QString& sql, const std::vector<Valor>& valores) = 0;
    virtual Resultado consultar(const QString& sql, const std::vector<Valor>& valores) = 0;

    // Writes of a record list, on its table. `insertarFila` returns the new row's identity;
    // `leerFila` reads the row back (generated key and defaults included).
    virtual Valor insertarFila(const QString& tabla, const std::vector<QString>& columnas,
                               const std::vector<Valor>& valores) = 0;
    virtual void actualizarFila(const QString& tabla, const Valor& identidad,
                                const std::vector<QString>& columnas, const std::vector<Valor>& valores) = 0;
    virtual void eliminarFila(const QString& tabla, const Valor& identidad) = 0;
    virtual std::vector<Valor> leerFila(const QString& tabla, const Valor& identidad,
                                        const std::vector<QString>& columnas) = 0;

    virtual void iniciarTransaccion() = 0;
    virtual void confirmarTransaccion() = 0;
    virtual void deshacerTransaccion() = 0;
    virtual bool enTransaccion() const = 0;

    virtual Catalogo& catalogo() = 0;
};

// The values a connection is opened from, each kept apart, so that no value (a password or a
// folder holding `;`, `=` or quotes) can change another. The connection text is only made from
// them, to show or compare; it is never read back.
struct ParametrosConexion {
    Dialecto dialecto = Dialecto::Jet;
    QString archivo;  // the database file (Jet)
    QString claveJet; // the file's database password (Jet; the embedded engine does not use it)
    QString servidor; // the server: host, then an optional "\instance" or port (SQL Server)
    QString base;     // the database on the server
    QString usuario;
    QString clave;

    static ParametrosConexion jet(const QString& archivo, const QString& claveJet = {});
    static ParametrosConexion sqlServer(const QString& servidor, const QString& base,
                                        const QString& usuario = {}, const QString& clave = {});

    // The connection text of the dialect ("Provider=...; Data Source=..."), to show or compare.
    QString cadena() const;
    // A value by its key in the connection text, letter case aside ("Data Source", "User Id",
    // "UID", "Password", "PWD", "Initial Catalog", "Provider"); empty for another key.
    QString valor(const QString& clave) const;
    bool tiene(const QString& clave) const;
    bool operator==(const ParametrosConexion&) const = default;
};

// The host and port of a SQL Server-form `Data Source` as the server engine reads it ("(local)" and
// "." give an empty host: this machine's local socket); for other clients of the same server.
std::pair<QString, QString> servidorYPuerto(const QString& fuente);

std::unique_ptr<Motor> crearMotorSqlite(const ParametrosConexion& parametros);
std::unique_ptr<Motor> crearMotorPostgres(const ParametrosConexion& parametros);

} // namespace platform::db
