#pragma once

#include <QAbstractItemModel>

// What list boxes and combo boxes share: entries in one column of a model, each with a datum.
namespace platform::controles::entradas {

int dato(const QAbstractItemModel& modelo, int indice);
void asignarDato(QAbstractItemModel& modelo, int indice, int dato);
QString texto(const QAbstractItemModel& modelo, int indice);
// Where a sorted list puts a new entry: after the entries that sort before it or equal it,
// without regard to letter case.
int posicionOrdenada(const QAbstractItemModel& modelo, const QString& texto);
// Where a new entry goes: its sorted place in a sorted list, else `posicion`, the end for -1;
// error 381 for a position outside the list.
int posicionNueva(const QAbstractItemModel& modelo, bool ordenada, const QString& texto, int posicion);

} // namespace platform::controles::entradas
