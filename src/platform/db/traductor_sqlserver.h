#pragma once

#include "platform/db/orden_esquema.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace platform::db {

// SQL Server-dialect statement text rewritten for PostgreSQL. Names are folded to lower-case
// quoted identifiers; `?` becomes $1, $2...; TOP n becomes LIMIT n; ORDER BY sorts NULL first
// ascending and last descending; LIKE is case-insensitive; the dialect's functions and catalogue
// views map onto the compatibility objects of compatibilidad_postgres. When `claveIdentidad` is
// given and the statement reads one table, that column comes first in the results as
// "__identidad".
QString traducirSqlServer(const QString& sql, const QString& claveIdentidad = {});

// The table a SELECT reads when it reads exactly one, without grouping, DISTINCT or aggregates,
// so that each result row stands for one table row; empty otherwise.
QString tablaUnica(const QString& sql);

// "IF [NOT] EXISTS (query) BEGIN statements END", which the engine evaluates itself.
struct Condicional {
    bool negado = false;
    QString consulta;
    QStringList cuerpo; // the statements between BEGIN and END, one by one
};
std::optional<Condicional> analizarCondicional(const QString& sql);

// CREATE TABLE, ALTER TABLE ADD / ALTER COLUMN / DROP COLUMN, CREATE INDEX, DROP INDEX and
// DROP TABLE in the SQL Server dialect; no value for any other statement.
std::optional<OrdenEsquema> analizarEsquemaSqlServer(const QString& sql);

// The schema statements that have no catalogue counterpart (named defaults and keys, the removal
// of a constraint, CREATE and DROP DATABASE), as PostgreSQL text; no value for any other statement.
std::optional<QString> traducirOrdenEspecial(const QString& sql);

// A lower-case quoted identifier: Agenda Turnos -> "agenda turnos".
QString identificador(const QString& nombre);
// A value as a PostgreSQL literal ('text', 12, 1.5, NULL, '2024-01-31 10:00:00').
QString literalPostgres(const Valor& valor);

} // namespace platform::db
