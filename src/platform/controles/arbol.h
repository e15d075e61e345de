#pragma once

#include <QHash>
#include <QTreeWidget>
#include <optional>
#include <vector>

namespace platform::controles {

class Arbol;
class ListaImagenes;

// One node of an `Arbol`: a handle that stays valid while the node is in the tree.
class Nodo {
public:
    QString clave() const;
    QString texto() const;
    void asignarTexto(const QString& texto);
    QString etiqueta() const;
    void asignarEtiqueta(const QString& etiqueta);
    // The key of its picture in the tree's picture list; an unknown key raises 35601.
    QString imagen() const;
    void asignarImagen(const QString& clave);

    bool marcado() const;
    void asignarMarcado(bool marcado);
    bool negrita() const;
    void asignarNegrita(bool negrita);
    bool expandido() const;
    void asignarExpandido(bool expandido);
    bool seleccionado() const;
    void seleccionar();
    // Expands its ancestors from the top down and scrolls to it.
    void asegurarVisible();

    std::optional<Nodo> padre() const;
    int cantidadHijos() const;
    Nodo hijo(int indice) const; // from 0
    // Its number in the tree's collection: from 1, in the order the nodes were added.
    int indice() const;

    QTreeWidgetItem* item() const { return item_; }
    bool operator==(const Nodo& otro) const { return item_ == otro.item_; }

private:
    friend class Arbol;
    explicit Nodo(QTreeWidgetItem* item) : item_(item) {}
    Arbol& arbol() const;

    QTreeWidgetItem* item_;
};

// A tree view whose nodes carry a unique text key (or none), a text tag and a picture. A key
// already in the tree raises 35602; a key that is not raises 35601; a number that is not, 35600.
class Arbol : public QTreeWidget {
    Q_OBJECT

public:
    enum class Relacion { Hijo, Siguiente, Anterior };

    explicit Arbol(QWidget* padre = nullptr);

    // A top-level node at the end.
    Nodo agregar(const QString& clave, const QString& texto);
    // A node placed against the node keyed `relativa`: its last child, or its next or previous sibling.
    Nodo agregar(const QString& relativa, Relacion relacion, const QString& clave, const QString& texto);
    void quitar(const QString& clave); // with its descendants
    void limpiar();

    Nodo nodo(const QString& clave) const;
    Nodo nodo(int indice) const; // from 1, in the order of adding
    bool contiene(const QString& clave) const { return porClave_.contains(clave); }
    int cantidad() const { return int(orden_.size()); }
    std::optional<Nodo> seleccionado() const;
    // Ticked nodes in the order they were added.
    std::vector<Nodo> marcados() const;

    void asignarCasillas(bool casillas);
    bool casillas() const { return casillas_; }
    void asignarImagenes(const ListaImagenes* imagenes) { imagenes_ = imagenes; }
    const ListaImagenes* imagenes() const { return imagenes_; }

signals:
    void nodoClic(Nodo nodo);
    void nodoExpandido(Nodo nodo);
    void casillaCambiada(Nodo nodo);

private:
    friend class Nodo;
    Nodo registrar(QTreeWidgetItem* item, const QString& clave, const QString& texto);
    void olvidar(QTreeWidgetItem* item);
    void verificarClaveNueva(const QString& clave) const;
    QTreeWidgetItem* porClave(const QString& clave) const;

    QHash<QString, QTreeWidgetItem*> porClave_;
    std::vector<QTreeWidgetItem*> orden_;
    const ListaImagenes* imagenes_ = nullptr;
    bool casillas_ = false;
    bool silencio_ = false;
};

} // namespace platform::controles
