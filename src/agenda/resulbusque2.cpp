#include "agenda/resulbusque2.h"

#include "core/globales.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"

#include <QVBoxLayout>

namespace agenda {

resulbusque2::resulbusque2() {
    setWindowTitle(QStringLiteral("Historial de Turnos del Paciente"));
    auto* disposicion = new QVBoxLayout(this);
    lista = new platform::controles::Lista(this);
    lista->setObjectName(QStringLiteral("lista"));
    lista->asignarSeleccionMultiple(true);
    disposicion->addWidget(lista);
}

void resulbusque2::listar() {
    lista->limpiar();
    platform::db::Registros rs(core::conexion,
                               QStringLiteral("SELECT id,Fecha FROM [Agenda Turnos] ORDER BY Fecha"));
    for (; !rs.fin(); rs.moverSiguiente())
        lista->asignarDatoItem(lista->agregar(rs["Fecha"].aTexto()), static_cast<int>(rs["id"].aEntero()));
}

} // namespace agenda
