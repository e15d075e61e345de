#pragma once

#include <QFrame>
#include <vector>

namespace platform::controles {

// A bar of buttons, each as wide as its caption and picture need, left to right in the order
// added; where the bar is too narrow for one row the buttons go on in more rows, so that no
// caption is ever cut. The bar's height follows the rows it needs.
class BarraBotones : public QFrame {
    Q_OBJECT

public:
    // `alto`: the height of one row; `arriba`: the space above the buttons in each row.
    BarraBotones(int alto, int arriba, QWidget* padre = nullptr);

    void agregar(QWidget& boton);
    int filas() const { return filasPara(width()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int ancho) const override;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    int filasPara(int ancho) const;
    int altoActual() const;
    void colocar();

    std::vector<QWidget*> botones_;
    int alto_;
    int arriba_;
    int alturaPuesta_ = -1;
};

} // namespace platform::controles
