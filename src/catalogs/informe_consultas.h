#pragma once

#include "platform/db/valor.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform::db {
class Conexion;
}

// The consultation-items report of the statistics window: consultations of `filtroconsultas`
// holding the ticked items of a coded list, one line per consultation and item, printed with the
// design `rptestadisticas`. The ICD-10 window prints its diagnosis report through the same steps.
namespace catalogs {

// A list kind the report counts by.
struct TipoInformeConsultas {
    int codigo;
    const char* titulo;    // `impri1` of `Imprimir`
    const char* columna;   // the item column of the statement
    const char* lista;     // the coded list joined for the item's current name, or nullptr
    const char* condicion; // which consultation items are of this kind
};

// The kind of a list code; nullptr for a code the report does not count by.
const TipoInformeConsultas* tipoinformeconsultas(int codigo);

// " and ([Consultas Items].iditem = 3 or [Consultas Items].iditem = 9)"; empty without ids.
QString filtroitemsconsultas(const std::vector<int>& ids);

// "INSERT INTO [Imprimir2] (...) SELECT ..." up to and including the doctor's column and its
// comma, in the dialect `dialecto` with its concatenation operator.
QString cabezaestadisticas(std::int16_t dialecto, const QString& concatenador);

// The item column of a line, cut to what the line's column holds.
QString itemestadisticas(const QString& columna);

// Every consultation of `filtro` once, with "***" for the item.
QString sentenciatodaslasconsultas(const QString& filtro, std::int16_t dialecto, const QString& concatenador);

// The whole statement that writes the report's lines. With an empty item filter every
// consultation of `filtro` is listed once with "***" for the item.
QString sentenciainformeconsultas(const TipoInformeConsultas& tipo, const QString& filtroitems,
                                  const QString& filtro, std::int16_t dialecto, const QString& concatenador);

// This workstation's lines of `Imprimir2` replaced by what `sentencia` inserts, in one transaction.
// `valores` are bound to the statement's placeholders.
void llenardetalleestadisticas(platform::db::Conexion& cn, const QString& sentencia,
                               const std::vector<platform::db::Valor>& valores = {});

// From the header row of `Imprimir` on: its texts (an error there goes to the caller), then,
// ignoring every further error, the header picture or text, the report `rptestadisticas` sorted by
// date with the patient-number column `nuidhc` asks for, `cerrar` (the picker unloading itself),
// and viewer 6 under `leyenda`.
void imprimirestadisticas(const QString& titulo, const QString& leyenda, int nuidhc, std::int16_t usaimagen,
                          const std::function<void()>& cerrar);

// The whole report for the list `codigo` over the ticked item ids, on `core::conexion`.
void informeconsultas(int codigo, const std::vector<int>& ids, const std::function<void()>& cerrar);

} // namespace catalogs
