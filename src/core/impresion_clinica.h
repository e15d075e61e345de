#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform::db {
class Registros;
}

// The clinical printouts of a patient: one HTML document in the scratch row with the branch's
// letterhead, the patient header and the active user's signature and professional data, shown by
// `rptvariospaci` in viewer 7, which each printout takes over from the previous one.
namespace core {

inline constexpr int kVisorClinico = 7;
inline constexpr int kSeccionFirmaClinica = 9;

struct ImpresionClinica {
    double nrohc = 0;  // the open patient's number
    QString titulo;    // `impri1`
    QString documento; // `imprihc`, HTML
    QString leyenda;   // the viewer's caption
    // A printout with a picture: its bytes in `foto` and the text below it (`imprihc2`, HTML or
    // empty), shown in sections 7 and 8, which stay hidden otherwise.
    std::optional<QByteArray> foto;
    QString documento2;
};

// The active user's name, speciality, licence and document into the doctor lines.
void escribirmedico(platform::db::Registros& rs);

// Runs the print sequence and shows the report. A failure shows the standard error box and no
// viewer; only the picture copies fall back to an empty picture. False then, or when the database
// check failed (it has told the user).
bool imprimirclinica(const ImpresionClinica& impresion);

} // namespace core
