#pragma once

#include "platform/controles/comun.h"

#include <QTreeWidget>

namespace platform::controles {

// A list view in columns: items numbered from 1, each with an optional unique key, a text, the
// texts of the further columns (sub-items, from 1), a tag and a check box. A key already in the list
// raises 35602, one that is not 35601, a number that is not 35600.
class VistaLista : public QTreeWidget {
    Q_OBJECT

public:
    explicit VistaLista(QWidget* padre = nullptr);

    void agregarColumna(const QString& titulo, int anchoTwips, Alineacion alineacion = Alineacion::Izquierda);

    int agregar(const QString& clave, const QString& texto);
    int cantidad() const { return topLevelItemCount(); }
    int indice(const QString& clave) const;
    void quitar(int indice);
    void limpiar() { clear(); }

    QString clave(int indice) const;
    QString texto(int indice) const { return subitem(indice, 0); }
    void asignarTexto(int indice, const QString& texto) { asignarSubitem(indice, 0, texto); }
    QString subitem(int indice, int columna) const;
    void asignarSubitem(int indice, int columna, const QString& texto);
    QString etiqueta(int indice) const;
    void asignarEtiqueta(int indice, const QString& etiqueta);

    void asignarCasillas(bool casillas);
    bool marcado(int indice) const;
    void asignarMarcado(int indice, bool marcado);

    int seleccionado() const; // 0 when none
    void asignarSeleccionado(int indice);

signals:
    void clic();
    void dobleClic();
    void casillaCambiada(int indice);

private:
    QTreeWidgetItem* elemento(int indice) const;
    int buscar(const QString& clave) const; // 0 when absent

    std::vector<Alineacion> alineaciones_;
    bool casillas_ = false;
};

} // namespace platform::controles
