#pragma once

#include "core/ventana_trabajo.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace catalogs {

// The categories of the resources library, or the sub-categories of one category: a list panel and
// an edit panel, one shown at a time.
class abmpanta : public core::VentanaTrabajo {
    Q_OBJECT

public:
    static constexpr char nombreVentana[] = "abmpanta";

    abmpanta();

    void Form_Unload() override;
    void listarrecursos();
    void listarsubrecursos();

    void categoria_Click();
    void agregar_Click();
    void modificar_Click();
    void eliminar_Click();
    void guardar_Click();
    void cancelar_Click();
    void lista_DblClick();
    void Form_KeyPress(int tecla);

    // 0 nothing started since the sub-categories were opened, 1 adding, 2 modifying.
    static inline int edicioncategoria = 0;
    bool categoriascambiadas = false;

    QLabel* labelcate;
    Combo* categoria;
    QFrame* frame1;
    Grilla* lista;
    QPushButton* agregar;
    QPushButton* modificar;
    QPushButton* eliminar;
    QFrame* frame2;
    QLineEdit* nombre;
    QPushButton* guardar;
    QPushButton* cancelar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool subcategorias() const;
    QString tabla() const;
    void listar();
    void mostrarLista();
    void seleccionarPrimera();
};

} // namespace catalogs
