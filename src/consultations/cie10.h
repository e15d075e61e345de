#pragma once

#include "consultations/catalogo_cie10.h"
#include "core/ventanas.h"
#include "platform/controles/lista_imagenes.h"

#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::controles {
class Arbol;
class Nodo;
} // namespace platform::controles

namespace consultations {

// The ICD-10 catalogue ("Clasificación Internacional de Enfermedades - Décima Revisión (CIE-10)")
// as a tree with check boxes, loaded a level at a time, with a search that steps through the
// subdivisions matching a text. "Seleccionar" turns the ticked entries into rows or text of the
// caller named by `abmformu` (Tag "1"), or prints the diagnosis report (Tag "2").
class cie10 : public QWidget, public core::Ventana {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "cie10";

    cie10();

    void Form_Load() override;
    bool esHija() const override { return true; }

    // Loads the grandchildren of `nodo` the first time it opens.
    void tree_Expand(const platform::controles::Nodo& nodo);
    void texbus_Change();
    void buscar_Click();
    void aceptar_Click(); // cie10_aceptar.cpp
    void cancelar_Click();

    QString Tag;
    QString abmformu = QStringLiteral("0");
    QString buscarnext = QStringLiteral("0");
    long posicionbusqueda = 0;
    long totalbusqueda = 0;
    QString nodoresaltado;

    platform::controles::Arbol* tree;
    platform::controles::ListaImagenes imagenes;
    QLabel* Label1;
    QLineEdit* texbus;
    QPushButton* buscar;
    QPushButton* aceptar;
    QPushButton* cancelar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Adds the node of catalogue entry `indice` under its parent's node (a root at the top).
    platform::controles::Nodo agregarNodo(int indice, bool conCodigo);
    void cargarNietos(const platform::controles::Nodo& nodo);
    // Loads the levels above the match and shows it selected and bold.
    void mostrarCoincidencia(int indice);
    void quitarResaltado();
    // The acceptance's branches (cie10_aceptar.cpp).
    void agregarFilas(int codigo);
    void agregarHistoria();
    void imprimirInforme();

    CatalogoCie10 catalogo_;
    std::vector<int> coincidencias_; // of the current search, in list order
    bool mostrando_ = false;         // the search is opening the branches it has loaded itself
};

// The window of element `elemento`: 0 for the picker callers, 1 for the reports window; loaded on
// its first reference under "cie10" and the element number + 1. Another element is error 9.
cie10& ventanascie10(int elemento);

inline constexpr int kInformeCie10 = 0; // the reports window's code

// The opening protocol for `abridor`: code 16, 18, 29 or 39 picks for that caller (element 0, Tag
// "1"); kInformeCie10 prints the diagnosis report (element 1, Tag "2"). The element is loaded
// afresh (a caller still holding it gets its window back first), placed, labelled, and shown with
// `abridor` disabled until it unloads.
cie10& abrircie10(core::Ventana& abridor, int codigo);

} // namespace consultations
