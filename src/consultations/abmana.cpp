#include "consultations/abmana.h"

#include "core/globales.h"
#include "platform/controles/grilla.h"
#include "platform/db/registros.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace consultations {

abmana::abmana() {
    setWindowTitle(QStringLiteral("Análisis"));
    auto* disposicion = new QVBoxLayout(this);
    lista = new platform::controles::Grilla(this);
    lista->setObjectName(QStringLiteral("lista"));
    modificar = new QPushButton(QStringLiteral("Modificar"), this);
    modificar->setObjectName(QStringLiteral("modificar"));
    eliminar = new QPushButton(QStringLiteral("Eliminar"), this);
    eliminar->setObjectName(QStringLiteral("eliminar"));
    disposicion->addWidget(lista);
    disposicion->addWidget(modificar);
    disposicion->addWidget(eliminar);
}

void abmana::listarana() {
    lista->asignarFormato(QStringLiteral("<Detalle                    |<Unidad     |>Mínimo   |>Máximo   "));
    lista->asignarFilas(1);
    const QString clave = core::claveitemeditado.trimmed();
    platform::db::Registros rs(core::conexion,
                               QStringLiteral("SELECT * FROM [Lista Analisis] WHERE idestu = ? ORDER BY id"),
                               {clave.mid(1).toInt()});
    for (; !rs.fin(); rs.moverSiguiente()) {
        const int fila = lista->filas();
        lista->asignarFilas(fila + 1);
        lista->asignarTexto(fila, 0, rs["Detalle"].aTexto().trimmed());
        lista->asignarTexto(fila, 1, rs["Unidad"].aTexto().trimmed());
        lista->asignarTexto(fila, 2, rs["Minimo"].aTexto());
        lista->asignarTexto(fila, 3, rs["Maximo"].aTexto());
    }
    const bool hay = lista->filas() > 1;
    modificar->setEnabled(hay);
    eliminar->setEnabled(hay);
}

} // namespace consultations
