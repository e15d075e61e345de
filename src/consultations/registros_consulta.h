#pragma once

#include "core/archivos_estacion.h"

#include <QString>
#include <array>
#include <cstdint>

// The consultation records as data: the five item kinds and the tables a consultation's rows live
// in, walked by the list, the consultation window and the printouts.
namespace consultations {

struct TipoItem {
    std::int16_t tipo;                        // `Consultas Items.tipoconsulta`
    const char* lista;                        // list box of the consultation window
    const char* tablaNombre;                  // lookup table of `iditem`; null where the row keeps its `item`
    const char* columnaNombre;                // its name column
    const char* columnaLibre;                 // the section's free-text column of `Consultas`
    int verdetalles;                          // index of the section's "Ver texto libre" box
    QString core::RegistroSetup::*campoSetup; // the workstation option that shows the free text
    int columnaGrilla;                        // column of the consultation list's grid
};

// In `tipoconsulta` order: element k - 1 is kind k.
extern const std::array<TipoItem, 5> kTiposItem;
inline const TipoItem& tipoItem(int tipo) {
    return kTiposItem.at(static_cast<std::size_t>(tipo - 1));
}

// The text of an item of that kind: the lookup table's name by a sub-select on `iditem`, else the
// row's own `item`.
QString columnaTextoItem(const TipoItem& tipo);

// The patient open in the record window: the numeric value of its `HC` label.
std::int32_t pacienteabierto();

// The tables that hold a consultation's rows besides `Consultas`, in the order they are removed.
extern const std::array<const char*, 27> kTablasDeConsulta;

// Removes the consultation `id` whole: its row, then its rows in every table of
// kTablasDeConsulta, in one transaction of `core::conexion`.
void eliminarconsulta(std::int32_t id);

} // namespace consultations
