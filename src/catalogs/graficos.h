#pragma once

#include "core/ventana_trabajo.h"

#include <QPushButton>

namespace catalogs {

// The resources library: the resources of one category and sub-category, their files opened from
// the grid, and the editor and the categories window opened from it.
class graficos : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "graficos";

    graficos();

    virtual void listarcategorias();
    void listarsubcategorias();
    void listargraficos();

    void categoria_Click();
    void subcategoria_Click();
    void lista_DblClick();
    // The pointer over a cell of the grid (data rows from 1).
    void lista_MouseMove(int fila, int columna);
    void agregar_Click();
    void modificar_Click();
    void eliminar_Click();
    void ayuda_Click();
    void abm_Click();
    void abmcate_Click();
    void Form_KeyPress(int tecla);

    // 1 the editor adds a resource, 2 it modifies the selected one.
    int modorecurso = 0;
    // 1 the categories window edits categories, 2 the sub-categories of one category.
    int modocategorias = 0;

    Combo* categoria;
    Combo* subcategoria;
    Grilla* lista;
    QPushButton* agregar;
    QPushButton* modificar;
    QPushButton* eliminar;
    QPushButton* abm;
    QPushButton* abmcate;
    QPushButton* ayuda;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abrirArchivo(int columna);
    void mostrarEditor();
};

} // namespace catalogs
