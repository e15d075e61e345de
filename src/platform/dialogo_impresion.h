#pragma once

#include <QString>
#include <optional>

namespace platform::dialogos {

// Where a printout goes: an installed printer by its name, or the PDF file the user named in the
// print dialog's print to file. No value when cancelled. As a script line: a path (holding "/") is a
// file, anything else a printer.
struct DestinoImpresion {
    QString impresora;
    QString archivo;
};
std::optional<DestinoImpresion> elegirDestinoImpresion(const QString& inicial = {});

} // namespace platform::dialogos
