#pragma once

#include "platform/db/conexion.h"

#include <QString>
#include <cstdint>

// Getters over the one-row settings table `Config` (its last row), read fresh at every call, the
// clinical-history numbering, and the check digit of document numbers. Errors (a failed query, an
// empty table, a null where a yes/no is needed) reach the caller as platform::Error.
namespace core {

QString tituloid();            // "Nº ID" when `reemplazoid` is null or empty
QString leertitulomatricula(); // "Matrícula" when `titulomatricula` is null or empty

// A preview of the history number the next new patient gets: `prefijohc` and the counter
// `numerohc` with at least six digits ("HC-000042"). The number a patient keeps is the one
// `tomarnumerohc` returns when the patient is saved.
QString proximonumerohc();

// Takes the next history number: advances the counter by one and returns the number it held, in
// the form of `proximonumerohc`. Atomic across workstations: two takes never return the same
// number. An empty counter is not advanced (the prefix alone is returned); one that does not start
// with a number advances to 1.
QString tomarnumerohc(platform::db::Conexion& cn);
QString tomarnumerohc();
// Advances the counter by one, as a take whose number is not needed.
void incrementarnumerohc();

std::int16_t leerunidadtalla(); // 0 when not a number
bool permitepuntos();           // no only when `forzarnopuntos` is 1
bool leerforzarsucursalcaja();

// Modulus-11 check digit of a document number written "12.345.678-5"; k and K are the same.
bool validarrut(const QString& documento);

} // namespace core
