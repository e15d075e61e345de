#pragma once

#include "core/ventanas.h"

#include <QString>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace shell {

// Who makes and supports the program, from the [Fabricante] section of the installation's
// `orbelia.ini`; neutral values when the installation names nobody.
struct Fabricante {
    QString nombre;
    QString web;
    QString email;
    QString soporte; // the support contact of the main window's status bar
};
Fabricante leerfabricante();

// "Acerca de...": the version, the maker, the release notes and the licence terms.
class acerca : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "acerca";

    acerca();
    bool esHija() const override { return true; }

    void Form_KeyPress(int tecla);
    void Form_MouseMove();
    void enlaceweb_MouseMove();
    void enlaceweb_Click();
    void pestania_Click(int Index);

    std::array<QRadioButton*, 2> pestania{};
    std::array<QFrame*, 2> frame{};
    std::array<QPlainTextEdit*, 2> cuadrotexto{};
    QLabel* Label11;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label7;
    QLabel* enlaceweb;
    QLabel* Label6;
    QLineEdit* email;
    QLabel* Label5;
    QLabel* Image1;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void childEvent(QChildEvent* evento) override;

private:
    void construir();
    void vigilar(QObject& objeto);
};

} // namespace shell
