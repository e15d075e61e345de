#pragma once

#include "core/ventanas.h"

#include <QString>
#include <QWidget>
#include <cstdint>

class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform::controles {
class Grilla;
}

namespace consultations {

// What a window that opens the practice picker takes from it: the chosen practice's id, code and
// name, written into its own controls.
class ReceptorPractica {
public:
    virtual ~ReceptorPractica() = default;
    virtual void recibirpractica(const QString& id, const QString& codigo, const QString& nombre) = 0;
};

// "Elegir Práctica": the whole fee schedule by code or by name, jumping to the first practice whose
// code or name holds what is typed; the choice goes to the window that opened it (`formuprimario`),
// whose costs are then looked up again by its number (`Tag`).
class elegirprac : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "elegirprac";
    static constexpr std::int16_t kOdontograma = 5; // the caller without a cost lookup

    elegirprac();

    void listar();
    void ordencodi_Click();
    void ordennombre_Click();
    void buscacodigo_Change();
    void buscanombre_Change();
    void seleccionar_Click();

    QString Tag;
    QFrame* frame1;
    QRadioButton* ordencodi;
    QRadioButton* ordennombre;
    QLineEdit* buscacodigo;
    QLineEdit* buscanombre;
    platform::controles::Grilla* lista;
    QPushButton* seleccionar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ordenar();
    // Makes the first data row that `coincide` accepts current, highlighted and at the top.
    void irAPrimera(int columna, const QString& buscado, bool puntoInicial);
    void seleccionarConTecla();
};

// The picker of a caller's slot (1 to 6, the caller's number), loaded on first use.
elegirprac& ventanaselegirprac(int ranura);

// The opening for the caller numbered `numero`: database check (nothing opens when it fails), tag,
// placement, list, and shown with `abridor` disabled until the picker closes.
elegirprac* abrirelegirprac(std::int16_t numero, core::Ventana& abridor);

} // namespace consultations
