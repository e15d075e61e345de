#pragma once

#include "core/ventanas.h"

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

namespace history {

// The feeding rows in the window's order: the column of the age box (its detail box's column adds
// "deta"), the row's label, its block and the printout's openings of its age line and of its
// details line.
struct AlimentoFila {
    enum Bloque { Pecho, Leches, Solidos };
    const char* columna;
    const char* rotulo;
    Bloque bloque;
    const char* lineaEdad;
    const char* lineaDetalle;
};
inline constexpr int kFilasAlimentos = 13;
extern const std::array<AlimentoFila, kFilasAlimentos> kAlimentos;

// The open patient's feeding record: up to which age in months the child was breast-fed and had
// each milk, from which age it had each solid food, each with short details.
class alimentos : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "alimentos";

    alimentos();
    bool esHija() const override { return true; }

    // The open patient's last row into the boxes.
    virtual void cargar();
    void guardar_Click();
    void imprimir_Click();

    // The boxes of each row of kAlimentos, named as their columns.
    std::array<QLineEdit*, kFilasAlimentos> edad{};
    std::array<QLineEdit*, kFilasAlimentos> detalle{};
    QPushButton* guardar;
    QPushButton* cancelar;
    QPushButton* imprimir;

private:
    QWidget* bloque(AlimentoFila::Bloque cual, const QString& titulo);
};

} // namespace history
