#pragma once

#include "platform/informes/datos.h"
#include "platform/informes/informe.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::db {
class Registros;
}

// The printing sequence every printing window runs: lines into `Imprimir2`, the printout's values
// and pictures into the one row of `Imprimir`, the branch headers, then a report of a design that
// reads both tables through `conexion`. Statements name the tables as they are; whatever keeps
// workstations apart in them is the database layer's business.
namespace core {

// The report of the latest printout; a viewer window releases it when closed.
inline std::shared_ptr<platform::informes::Informe> reporteactual;
// The picture file being copied; empty after a copy that found no picture.
inline QString archivoimagen;

inline constexpr qint64 kPiezaImagen = 16384;
inline constexpr char kSeleccionLineas[] = "{Imprimir2.nrohc} = 0";

// What differs between printouts; everything else is the shared sequence.
struct Impresion {
    QString diseno;
    // Printouts with lines: each line's columns of `Imprimir2` (nrohc is written 0). An empty list
    // prints a report without lines.
    std::optional<std::vector<platform::informes::Fila>> lineas;
    // Sets the printout's own columns on the open row of `Imprimir` (nrohc, texts, own pictures).
    std::function<void(platform::db::Registros&)> llenar;
    bool encabezadoPaciente = false;
    // The window's own settings of the report: its sections, sort order, paper, field sizes.
    std::function<void(platform::informes::Informe&)> ajustar;
};

// Runs the sequence up to the output and returns the report, also kept in `reporteactual`;
// nullptr when the database check failed (it has told the user). Errors go to the caller, whose
// handler shows them and abandons the printout.
std::shared_ptr<platform::informes::Informe> prepararimpresion(const Impresion& impresion);

// The steps, for printouts that run them in their own way (receipts, tickets).
void escribirlineas(const std::vector<platform::informes::Fila>& lineas);
void escribirimprimir(const std::function<void(platform::db::Registros&)>& llenar);
void terminarescritura(); // the statements that match no row, after every write
std::shared_ptr<platform::informes::Informe> nuevoreporte(const QString& diseno);
// Shows the rich-text header section (`seccionTexto`) or the picture section that follows it.
void elegirseccionesencabezado(platform::informes::Informe& informe, std::int16_t usaimagen,
                               int seccionTexto = 2);

// Picture copy into a picture column of the open `Imprimir` row, in pieces of kPiezaImagen bytes,
// the remainder first. A missing, empty or unreadable file writes `bytesvacios`; false then.
bool copiarimagen(platform::db::Registros& rs, const QString& columna, const QString& ruta);
// `imagenenca`: the branch's header picture when `usaimagen` is 1, else emptied.
void copiarimagenencabezado(platform::db::Registros& rs, std::int16_t usaimagen);
// `firmadigital`: the active user's signature picture; false when there is none.
bool copiarfirma(platform::db::Registros& rs);
// The active user's signature picture file, without extension.
QString rutafirma();

// PDF files of the program folder.
inline constexpr char kPdfInforme[] = "informe.pdf";
inline constexpr char kPdfPresupuesto[] = "presupuesto.pdf";
inline constexpr char kPdfInsumos[] = "insumos.pdf";
QString rutapdf(const QString& archivo);
// Removes an earlier file first; true when the file exists afterwards. The engine's own error is
// shown in the standard error box; the caller then shows its message.
bool exportarpdf(const platform::informes::Informe& informe, const QString& archivo);

// The ticket printer for direct printing: its name, an empty text for the system's default printer
// when the user accepts it, or nothing when the user declines.
std::optional<QString> elegirimpresoraticket();

} // namespace core
