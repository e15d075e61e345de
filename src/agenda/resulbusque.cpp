#include "agenda/resulbusque.h"

#include "core/construccion.h"
#include "core/globales.h"
#include "platform/controles/lista.h"
#include "platform/db/registros.h"

#include <QVBoxLayout>

namespace agenda {

resulbusque::resulbusque() {
    setWindowTitle(QStringLiteral("Historial de Turnos del Paciente"));
    auto* disposicion = new QVBoxLayout(this);
    lista = new platform::controles::Lista(this);
    lista->setObjectName(QStringLiteral("lista"));
    lista->asignarSeleccionMultiple(true);
    disposicion->addWidget(lista);
    disposicion->addWidget(nompaci = core::crear<QLabel>(QStringLiteral("nompaci")));
    disposicion->addWidget(desde = core::crear<QLineEdit>(QStringLiteral("desde")));
    disposicion->addWidget(hasta = core::crear<QLineEdit>(QStringLiteral("hasta")));
}

void resulbusque::listar() {
    lista->limpiar();
    platform::db::Registros rs(core::conexion,
                               QStringLiteral("SELECT id,Fecha FROM [Agenda Turnos] ORDER BY Fecha"));
    for (; !rs.fin(); rs.moverSiguiente())
        lista->asignarDatoItem(lista->agregar(rs["Fecha"].aTexto()), static_cast<int>(rs["id"].aEntero()));
}

} // namespace agenda
