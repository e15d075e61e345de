#include "platform/controles/entradas.h"

#include "platform/controles/comun.h"

namespace platform::controles::entradas {

namespace {

QModelIndex indiceValido(const QAbstractItemModel& modelo, int indice) {
    verificarIndice(indice, modelo.rowCount());
    return modelo.index(indice, 0);
}

} // namespace

int dato(const QAbstractItemModel& modelo, int indice) {
    return modelo.data(indiceValido(modelo, indice), Qt::UserRole).toInt();
}

void asignarDato(QAbstractItemModel& modelo, int indice, int dato) {
    modelo.setData(indiceValido(modelo, indice), dato, Qt::UserRole);
}

QString texto(const QAbstractItemModel& modelo, int indice) {
    return modelo.data(indiceValido(modelo, indice), Qt::DisplayRole).toString();
}

int posicionOrdenada(const QAbstractItemModel& modelo, const QString& texto) {
    const QString clave = texto.toCaseFolded();
    int desde = 0;
    int hasta = modelo.rowCount();
    while (desde < hasta) {
        const int medio = (desde + hasta) / 2;
        const QString otro = modelo.data(modelo.index(medio, 0)).toString().toCaseFolded();
        if (QString::localeAwareCompare(otro, clave) <= 0)
            desde = medio + 1;
        else
            hasta = medio;
    }
    return desde;
}

int posicionNueva(const QAbstractItemModel& modelo, bool ordenada, const QString& texto, int posicion) {
    if (ordenada) return posicionOrdenada(modelo, texto);
    if (posicion == -1) return modelo.rowCount();
    if (posicion < 0 || posicion > modelo.rowCount()) errorIndice();
    return posicion;
}

} // namespace platform::controles::entradas
