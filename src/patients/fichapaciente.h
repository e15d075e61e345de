#pragma once

#include <QString>
#include <map>

// The patient sheet: the HTML text of the personal, family and contact data of the record window,
// printed with the design `rptfichapaci`.
namespace patients {

// What one control of the record window shows: a text box's or an age label's text, a list's
// selected position and text, or whether an option or check box is set.
struct CampoFicha {
    QString texto;
    int posicion = -1;
    bool marcado = false;
};
// By the control's name; a control missing here is empty.
using ValoresFicha = std::map<QString, CampoFicha>;

// The sheet text. `titulo` is the caption of the ID line; `ocultartel` leaves out the patient's
// phones and e-mail. Values are escaped for HTML, so they print as typed.
QString armarficha(const ValoresFicha& valores, const QString& titulo, bool ocultartel);

// The numbered sections of `rptfichapaci` that the sheet sets.
inline constexpr int kSeccionEncabezadoTexto = 2;
inline constexpr int kSeccionFoto = 5;
inline constexpr int kSeccionTexto2 = 7;
inline constexpr int kSeccionTexto3 = 8;
inline constexpr int kSeccionFirma = 9;

} // namespace patients
