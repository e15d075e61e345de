#pragma once

#include "core/ventanas.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace history {

inline constexpr int kBandas = 11;
inline constexpr int kAreas = 4;

// The open patient's developmental milestones: the date each of eleven age bands was reached, with
// the child's age then, and a note. The milestones themselves are the window's captions.
class pautas : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "pautas";

    pautas();
    bool esHija() const override { return true; }

    // The open patient's last row into the boxes; each date shows its age.
    virtual void cargarpautas();
    void fecha_Change(int indice);
    void aceptar_Click();
    void imprimir_Click();

    // Index k - 1 for band k.
    std::array<QLineEdit*, kBandas> fecha{};
    std::array<QLabel*, kBandas> edad{};
    // The Label8 captions: each band's age range and its milestones by area.
    std::array<QLabel*, kBandas> banda{};
    std::array<std::array<QLabel*, kAreas>, kBandas> pauta{};
    QPlainTextEdit* notas;
    QPushButton* aceptar;
    QPushButton* cancelar;
    QPushButton* imprimir;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construirEncabezados();
    void construirBanda(int k);
    void construirPie();
};

} // namespace history
