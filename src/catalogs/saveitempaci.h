#pragma once

#include "core/ventanas.h"

#include <QCheckBox>
#include <QWidget>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform::controles {
class Combo;
class Lista;
} // namespace platform::controles

namespace platform::db {
class Registros;
}

namespace catalogs {

class abmitempaci;

// The editor of one coded-list item, one per slot of the list window (ventanassaveitempaci). The
// list window prepares it for the kind and shows it; its unload enables that list window again.
class saveitempaci : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "saveitempaci";

    // A check box that carries a tag: the parent candidate's tree key.
    class Casilla : public QCheckBox {
    public:
        using QCheckBox::QCheckBox;
        QString Tag;
    };

    saveitempaci();

    // saveitempaci.cpp
    void secun_Click();
    void ayuda_Click();
    void plantilla_Click();
    // The key rules: the character a decimal box (or a digits-only box) takes in place of `tecla`, or
    // none. `actual` is the box's whole text.
    static QChar filtrodecimal(QChar tecla, const QString& actual);
    static QChar filtrodigitos(QChar tecla);

    // saveitempaci_guardar.cpp
    void guardar_Click();
    void cancelar_Click();

    // saveitempaci_planes.cpp
    void listarplanes();
    void agregarplan_Click();
    void modificarplan_Click();
    void eliminarplan_Click();
    void listaplanes_DblClick();

    // The list window of this editor's slot.
    abmitempaci& lista() const;
    // `eda1` to `eda5` by dose number (element 0 unused).
    std::array<QLineEdit*, 6> edades() const { return {nullptr, eda1, eda2, eda3, eda4, eda5}; }

    QString Tag;
    QString newmodi = QStringLiteral("0");
    QString abmformu = QStringLiteral("0");

    QLineEdit* nombre;
    QLineEdit* orden;
    Casilla* secun;
    QPushButton* guardar;
    QPushButton* cancelar;
    QPushButton* ayuda;
    QPushButton* plantilla;

    QGroupBox* frameinfo;
    QPlainTextEdit* descri;
    QFrame* fraespe;
    platform::controles::Combo* tipoespecialidad;
    QGroupBox* framevade;
    platform::controles::Combo* presentacion;
    QLineEdit* dosisminima;
    QLineEdit* dosismaxima;
    std::array<QLineEdit*, 8> concen{}; // 1 to 7
    QGroupBox* framevacu;
    QLineEdit* dosis;
    QLineEdit* eda1;
    QLineEdit* eda2;
    QLineEdit* eda3;
    QLineEdit* eda4;
    QLineEdit* eda5;
    QFrame* frameimporte;
    QLineEdit* importemotivo;
    QFrame* framehonor;
    QLineEdit* honormotivo;
    QGroupBox* frameporcen;
    QLineEdit* porcentaje;
    QLineEdit* plancober;
    platform::controles::Lista* listaplanes;
    QPushButton* agregarplan;
    QPushButton* modificarplan;
    QPushButton* eliminarplan;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void crearControles();
    void conectar();
    // Checks of the save; false when one refused (and said why).
    bool revisar();
    bool revisarImporte(QLineEdit& caja, const QString& noNumero, const QString& negativo);
    void escribir(platform::db::Registros& rs);
    int idCobertura() const;
};

} // namespace catalogs
