#pragma once

#include <QProgressBar>
#include <QTabWidget>

namespace platform::controles {

// Tabs numbered from 0; a tab that does not exist raises 381. `clic` follows every change of the
// current tab, by the user or by code.
class Pestanas : public QTabWidget {
    Q_OBJECT

public:
    explicit Pestanas(QWidget* padre = nullptr);

    int pestanaActual() const { return currentIndex(); }
    void asignarPestanaActual(int indice);
    int cantidad() const { return count(); }

signals:
    void clic();
};

// A progress bar; a value outside minimum to maximum raises 380.
class BarraProgreso : public QProgressBar {
    Q_OBJECT

public:
    explicit BarraProgreso(QWidget* padre = nullptr);

    int minimo() const { return minimum(); }
    void asignarMinimo(int minimo) { setMinimum(minimo); }
    int maximo() const { return maximum(); }
    void asignarMaximo(int maximo) { setMaximum(maximo); }
    int valor() const { return value(); }
    void asignarValor(int valor);
};

} // namespace platform::controles
