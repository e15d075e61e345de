#pragma once

#include <QString>
#include <vector>

// The rows a pick adds to the open patient's clinical item tables, shared by the coded lists and
// the ICD-10 window.
namespace catalogs {

// One picked entry: its id in its list and the text its row keeps where the table has one.
struct ItemClinico {
    int id = 0;
    QString texto;
};

// True for a list code whose pick adds rows here: 16 to 21 and 25 to 30.
bool esfilaclinica(int codigo);

// One row per item for the list code `codigo` (patient `pacientes.HC`, relative
// `familiarseleccionado`, consultation `consultaactual`), all in one transaction; then the calling
// window's list is refilled and a consultation counts as changed. `cie10` marks the rows as entries
// of the ICD-10 catalogue (`valorverdadero`) rather than of the coded list.
void escribirfilasclinicas(int codigo, const std::vector<ItemClinico>& items, bool cie10 = false);

} // namespace catalogs
