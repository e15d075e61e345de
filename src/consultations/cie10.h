#pragma once

#include "core/ventanas.h"

#include <QString>
#include <QWidget>

namespace consultations {

// Stand-in ICD-10 window: what its openers set on it before showing it.
class cie10 : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "cie10";

    cie10();

    bool esHija() const override { return true; }

    QString Tag;      // "1" pick
    QString abmformu; // the caller's list code
};

// The ICD-10 window of element 0 (the consultation, antecedents and clinical history) or 1 (the
// statistics), loaded at its first reference.
cie10& ventanascie10(int elemento);

} // namespace consultations
