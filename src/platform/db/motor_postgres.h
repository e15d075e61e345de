#pragma once

#include "platform/db/motor.h"

#include <libpq-fe.h>

#include <memory>
#include <unordered_map>

namespace platform::db {

struct LiberarResultado {
    void operator()(PGresult* r) const { PQclear(r); }
};
using RespuestaPostgres = std::unique_ptr<PGresult, LiberarResultado>;

// One libpq connection: runs PostgreSQL text with $n values and turns every failure into an
// Error with the layer's numbers.
class SesionPostgres {
public:
    explicit SesionPostgres(const ParametrosConexion& parametros);
    ~SesionPostgres();
    SesionPostgres(const SesionPostgres&) = delete;
    SesionPostgres& operator=(const SesionPostgres&) = delete;

    RespuestaPostgres correr(const QString& sql, const std::vector<Valor>& valores = {});
    // Several statements without values, in one round trip.
    void correrGuion(const QString& sql);
    Valor valorCelda(const PGresult* r, int fila, int columna) const;
    // The same with the column's type resolved once by tipoBase (a domain counts as its base).
    Valor valorCelda(const PGresult* r, int fila, int columna, Oid tipo) const;
    Oid tipoBase(const PGresult* r, int columna) const;
    // False on the server's own database, which has no compatibility objects nor tables of the system.
    bool conCompatibilidad() const { return compatibilidad_; }

private:
    void instalarCompatibilidad();
    void leerTiposDominio();
    RespuestaPostgres comprobar(PGresult* r);
    std::pair<QString, QString> nombresEscritos(const QString& tabla, const QString& columna);

    PGconn* cn_ = nullptr;
    std::unordered_map<Oid, Oid> dominios_; // domain -> base type
    bool compatibilidad_ = false;
};

} // namespace platform::db
