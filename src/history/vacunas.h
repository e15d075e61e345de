#pragma once

#include "core/ventanas.h"

#include <QWidget>

namespace platform::controles {
class Grilla;
} // namespace platform::controles

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace history {

// The open patient's vaccination card: the vaccines of one type, a row per dose (official and other
// vaccines) or per vaccine (special ones), with the date applied, the age then and observations.
class vacunas : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "vacunas";

    vacunas();
    bool esHija() const override { return true; }

    // Fills `lista` with the selected type's vaccines in list order, back in the list state.
    void listarvacunas2();

    void opcion_Click();
    void lista_Click();
    void lista_DblClick();
    void modificar_Click();
    void modiffecha_Click();
    void guardar_Click();
    void cancelar_Click();
    void abmsitem_Click();
    void imprimir_Click();

    // 0 official, 1 special, 2 other: the selected option.
    int tipo() const;

    QLabel* fecnac;   // the birth date after a blank, set by the opener
    QLabel* edadactu; // the current age after a blank, set by the opener
    QGroupBox* opciones;
    QRadioButton* vacuofi;
    QRadioButton* vacuespe;
    QRadioButton* vacuotra;
    QPushButton* abmsitem; // abmsitem(2)

    QGroupBox* frame1;
    QLabel* tituorden; // tituorden(0)
    platform::controles::Grilla* lista;
    QPushButton* modificar;
    QPushButton* imprimir;

    QGroupBox* frame2;
    QLabel* vacu;
    QLabel* titunudosis;
    QLabel* nudosis;
    QLabel* tituedadsuge;
    QLabel* edadsuge;
    QLineEdit* fecha;
    QPushButton* modiffecha;
    QPlainTextEdit* obser;
    QPushButton* guardar;
    QPushButton* cancelar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    QWidget* construirLista();
    QWidget* construirEdicion();
    void conectar();
    void mostrarLista(bool lista);
    void seleccionarPrimera();
    bool porDosis() const { return tipo() != 1; }
};

} // namespace history
