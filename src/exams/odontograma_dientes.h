#pragma once

#include <QString>
#include <array>

namespace exams {

// The chart text of an odontogram: 52 tooth slots of five 15-character faces, each face a practice
// code in capitals, left-aligned and padded with blanks.
class Dientes {
public:
    static constexpr int kRanuras = 52;
    static constexpr int kCaras = 5;
    static constexpr int kAnchoCara = 15;
    static constexpr int kAnchoRanura = kCaras * kAnchoCara;
    static constexpr int kLargo = kRanuras * kAnchoRanura;

    Dientes(); // every face blank

    // A stored text; missing characters read as blanks, so a short text leaves blank slots.
    static Dientes desdeTexto(const QString& texto);
    QString texto() const; // always kLargo characters

    // Slot k (1 to 52), 75 characters.
    const QString& ranura(int k) const { return ranuras_[static_cast<std::size_t>(k - 1)]; }
    // The code of face `cara` (1 to 5) of a tooth, without blanks; empty for no slot or face.
    QString codigo(int diente, int cara) const;
    // Writes `codigo` into a face, in capitals and padded; a tooth or face out of range changes
    // nothing.
    void asignarCodigo(int diente, int cara, const QString& codigo);

    bool operator==(const Dientes&) const = default;

private:
    std::array<QString, kRanuras> ranuras_;
};

// The slot (1 to 52) of an FDI tooth number, 0 when the chart has no such tooth.
int ranuradiente(int diente);
// The FDI tooth number of a slot, 0 outside 1 to 52.
int dienteranura(int ranura);

// What a face stands for on a tooth, by quadrant and position: its letter in the orders' `cara` and
// its surface name. Face 0 or a tooth without a slot has neither.
struct Superficie {
    QString letra;
    QString nombre;
};
Superficie superficie(int diente, int cara);

// The registered practices of each slot: the lines of the patient's orders for that tooth.
class PracticasPorDiente {
public:
    static constexpr int kLargoMaximo = 2000;

    // The line of one order: "dd/mm/yyyy", two blanks, the practice, " en Cara " and the face
    // (empty `practica` or `cara` give their placeholders).
    static QString linea(const QString& fecha, const QString& practica, const QString& cara);

    // Adds a line to the tooth's text (CR LF between lines, cut at kLargoMaximo); a tooth without a
    // slot is skipped.
    void agregar(int diente, const QString& linea);
    const QString& texto(int diente) const;
    void vaciar() { textos_.fill(QString()); }

private:
    std::array<QString, Dientes::kRanuras> textos_;
};

} // namespace exams
