#pragma once

#include "core/ventanas.h"

#include <QWidget>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform::controles {
class Arbol;
class Combo;
class Nodo;
} // namespace platform::controles

namespace catalogs {

struct TipoLista;
class saveitempaci;

// The coded-list window: the items of one coded lookup list as a tree, with search, add, modify and
// delete. Six instances, one per slot (ventanasabmitempaci); the opener writes the list kind into
// `abmformu` and fills it (abrirabmitempaci). Its unload enables the opener named in `formuprimario`.
class abmitempaci : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "abmitempaci";

    abmitempaci();

    void Form_Unload() override;

    // The tree, its search and the medication detail (abmitempaci_lista.cpp).
    void listarabm();
    void detallemedicamento();
    void buscaritem();
    void tree_NodeClick(const platform::controles::Nodo& nodo);
    void texbus_Change();
    void buscarnom_Click();
    void buscardes_Click();
    void tipoespecialidad_Click();
    void tipo_Click();
    void cancelar_Click();

    // Add, modify and delete (abmitempaci_acciones.cpp).
    void nuevo_Click();
    void modificar_Click();
    void eliminar_Click();
    void eliminartodo_Click();
    void tree_KeyPress(int tecla);
    void tree_DblClick();
    void aceptar_Click();
    void ayuda_Click();

    // The kind in `abmformu`; nullptr for a code that names no list.
    const TipoLista* tipoActual() const;
    // The index of the selector the kind filters on: `tipoespecialidad` or `tipo`.
    int indiceFiltro() const;

    // Window's tag and hidden labels.
    QString Tag;
    QString abmformu = QStringLiteral("0");
    QString sicambios = QStringLiteral("0");
    QString busprevia = QStringLiteral("0");
    QString nivelencon = QStringLiteral("0");
    QString encon = QStringLiteral("1");
    QString encon2 = QStringLiteral("0");
    QString enconante = QStringLiteral("1");
    QString encon2ante = QStringLiteral("0");

    platform::controles::Arbol* tree;
    QLabel* Label1;
    QLineEdit* texbus;
    QRadioButton* buscarnom;
    QRadioButton* buscardes;
    QLabel* Label2;
    QLabel* nom;
    QLabel* ordenlabel;
    QLabel* orden;
    QPushButton* aceptar;
    QPushButton* cancelar;
    QPushButton* nuevo;
    QPushButton* modificar;
    QPushButton* eliminar;
    QPushButton* eliminartodo;
    QPushButton* ayuda;
    std::array<QLabel*, 2> nombretipo{};
    QFrame* fraespe;
    platform::controles::Combo* tipoespecialidad;
    QFrame* frametipo;
    platform::controles::Combo* tipo;
    QGroupBox* frametratamedi;
    QLabel* presenta;
    QLabel* concentracion;
    QLabel* dosisminima;
    QLabel* dosismaxima;
    platform::controles::Combo* presentacion;
    QLineEdit* dosis;
    platform::controles::Combo* unidad;
    platform::controles::Combo* frecuencia;
    QLineEdit* durante;
    QLineEdit* comprarcanti;
    platform::controles::Combo* comprartipo;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void crearControles();
    void conectar();
    void reiniciarBusqueda();
    void marcarEncontrado(platform::controles::Nodo nodo);
    // Prepares the slot's editor for the kind as adding and modifying share it.
    saveitempaci& prepararEditor(const TipoLista& tipo, const QString& titulo);
};

} // namespace catalogs
