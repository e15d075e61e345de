#pragma once

#include "core/ventanas.h"

#include <QFrame>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace platform::controles {
class Combo;
}

namespace core {

// The calendar popup of every date field. The caller places it, names itself in `Tag` and hands the
// receiving control (a text box or a label of its own) in `destino`, then calls `cargar`; a click on
// a day writes "dd/mm/yyyy" into that control and closes the picker.
class fechaselec : public QWidget, public Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "fechaselec";

    fechaselec();

    bool esHija() const override { return true; }

    // Top-left corner in twips, in the main window's work area.
    void ubicar(int izquierda, int arriba);
    // The place every caller uses: 385 twips right of and 430 below the pressed control's corner.
    void ubicarJuntoA(const QWidget& control);

    void cargar();
    void establecerdias();
    void fechadia_Click(int indice);
    void fechames_Click();
    void fechaanio_Click();
    void label1_Click();

    QString Tag;
    QPointer<QWidget> destino;
    QFrame* fechaframe;
    platform::controles::Combo* fechames;
    platform::controles::Combo* fechaanio;
    QLabel* Label1;
    std::array<QLabel*, 7> fechanomdia{};
    QFrame* framedias;
    std::array<QPushButton*, 43> fechadia{}; // 1 to 42
    std::int16_t fechaseleclista = 0;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void crearControles();
    void crearDias();
    bool empiezaEnLunes() const;
    QWidget& marcoVisible();

    int izquierda_ = 0;
    int arriba_ = 0;
};

} // namespace core
