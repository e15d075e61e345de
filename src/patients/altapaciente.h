#pragma once

#include "platform/db/conexion.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace platform::db {
class Registros;
}

// What every window that creates or changes patients shares: the settings that govern the checks,
// the form of a document number, the duplicate searches and the numbering of a new patient.
//
// Typical use by a new-patient form:
//
//     const patients::ReglasPaciente reglas = patients::leerreglaspaciente();
//     if (const QString falla = patients::fallodocumento(dni, reglas.forzarguion); !falla.isEmpty()) ...
//     if (reglas.forzarnopuntos && patients::tienepuntos(dni)) ... patients::kMensajePuntos ...
//     if (patients::existenombre(apellido, nombres)) ... ask patients::kPreguntaMismoNombre ...
//     if (patients::existedocumento(dni)) ... patients::kMensajeDocumentoRepetido ...
//     const std::int32_t nrohc = patients::altapaciente([&](platform::db::Registros& fila) {
//         fila.asignar("Apellido", ...); // every column but NroHC
//     });
//
// Texts go into the searches as values, so a quote or a percent sign is compared as typed. The
// messages are the ones the record window shows; their title is "Aviso..." with the critical
// icon, the name question "Atención..." with the information icon and Yes/No buttons.
namespace patients {

// `Config` settings read at each save; each is on only when numeric and equal to 1.
struct ReglasPaciente {
    bool forzarguardarpaci = false; // complete data required
    bool forzarguion = false;       // the document carries a dash and a valid check digit
    bool forzarnopuntos = false;    // the document carries no dots
};
ReglasPaciente leerreglaspaciente(platform::db::Conexion& cn);
ReglasPaciente leerreglaspaciente();

inline const QString kMensajeGuion =
    QStringLiteral("Debe ingresar un guión con un dígito al final del Documento de Identidad");
inline const QString kMensajeLargo = QStringLiteral("El Documento de Identidad debe tener 7 u 8 dígitos.");
inline const QString kMensajeDigito =
    QStringLiteral("El Dígito Verificador del Documento de Identidad no es válido");
inline const QString kMensajePuntos = QStringLiteral("No debe ingresar puntos en el Documento de Identidad");
inline const QString kPreguntaMismoNombre = QStringLiteral(
    "Ya existe un paciente con el mismo nombre y apellido. ¿Desea igualmente continuar dando de "
    "alta al paciente?");
inline const QString kMensajeHistoriaRepetida = QStringLiteral(
    "Ya existe otro paciente con el Nº de Historia Clínica que le quiere ingresar al paciente actual.");
inline const QString kMensajeDocumentoRepetido = QStringLiteral(
    "Ya existe otro paciente con el Nº de Documento que le quiere ingresar al paciente actual.");

// The document text as the checks and the table take it: trimmed, without line feeds and carriage
// returns.
QString limpiardocumento(const QString& dni);

// The dash, length and check-digit tests of a document with `forzarguion` on, in that order: the
// message of the first that fails, empty when all pass or when `dni` (as `limpiardocumento` gives
// it) is empty or `forzarguion` is off.
QString fallodocumento(const QString& dni, bool forzarguion);
// True when the trimmed document is not empty and holds a ".".
bool tienepuntos(const QString& dni);

// Duplicate searches. Names are compared in capitals, trimmed and without breaks; the history
// number in capitals, trimmed; a document (in capitals, trimmed) also matches the same number with
// one leading "0" added or removed. `excluido` is the patient's own `NroHC` when it is stored (0 for
// a new patient), whose row is no duplicate. An empty history number or document finds nothing.
bool existenombre(platform::db::Conexion& cn, const QString& apellido, const QString& nombres);
bool existenumerohistoria(platform::db::Conexion& cn, const QString& numehistoria, std::int32_t excluido = 0);
bool existedocumento(platform::db::Conexion& cn, const QString& dni, std::int32_t excluido = 0);
bool existenombre(const QString& apellido, const QString& nombres);
bool existenumerohistoria(const QString& numehistoria, std::int32_t excluido = 0);
bool existedocumento(const QString& dni, std::int32_t excluido = 0);

// Creates a patient in one transaction: takes the next number from `Config.UltimoPaci` (atomic
// across workstations), adds the `Pacientes` row with that `NroHC` and the columns `completar` sets,
// adds its `Antecedentes Perinatologicos` row (`semgesta` as given) and advances the history-number
// counter (`core::tomarnumerohc`). Returns the new `NroHC`. On any failure nothing is written, no
// number is used up, and the error goes on to the caller (show it after this returns: no dialog
// runs while the transaction is open, so `completar` must not show one either).
std::int32_t altapaciente(platform::db::Conexion& cn,
                          const std::function<void(platform::db::Registros& fila)>& completar,
                          int semgesta = 16);
std::int32_t altapaciente(const std::function<void(platform::db::Registros& fila)>& completar,
                          int semgesta = 16);
// The same for a form that stores the history number the creation takes (`core::tomarnumerohc`,
// taken before `completar` runs, in the same transaction), so that two front desks never share one.
std::int32_t
altapaciente(platform::db::Conexion& cn,
             const std::function<void(platform::db::Registros& fila, const QString& numerohc)>& completar,
             int semgesta = 16);
std::int32_t
altapaciente(const std::function<void(platform::db::Registros& fila, const QString& numerohc)>& completar,
             int semgesta = 16);

} // namespace patients
