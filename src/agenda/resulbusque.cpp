#include "agenda/resulbusque.h"

#include "core/construccion.h"
#include "core/fechas.h"
#include "core/globales.h"
#include "patients/elecpaci.h"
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

void resulbusque::Form_Unload() {
    // Only this window is opened from the patient chooser; the second history is not.
    if (nombre() == QString::fromUtf8(nombreVentana)) patients::elecpaci::habilitarelector(true);
}

void resulbusque::listar() {
    lista->limpiar();
    QString sql = QStringLiteral("SELECT id,Fecha FROM [Agenda Turnos] ORDER BY Fecha");
    std::vector<platform::db::Valor> valores;
    const auto* elector = core::cargada<patients::elecpaci>();
    if (elector && nombre() == QString::fromUtf8(nombreVentana)) {
        const QDate inicio = core::textoafecha(desde->text().trimmed());
        const QDate fin = core::textoafecha(hasta->text().trimmed());
        const QDateTime primero(inicio.isValid() ? inicio : QDate(1900, 1, 1), QTime(0, 0, 0));
        const QDateTime ultimo(fin.isValid() ? fin : QDate(9999, 12, 31), QTime(23, 59, 59));
        sql = QStringLiteral(
            "SELECT id,Fecha FROM [Agenda Turnos] WHERE NroHC = ? AND Fecha >= ? AND Fecha <= ? "
            "ORDER BY Fecha");
        valores = {elector->pacienteelegido(), primero, ultimo};
    }
    platform::db::Registros rs(core::conexion, sql, valores);
    for (; !rs.fin(); rs.moverSiguiente())
        lista->asignarDatoItem(lista->agregar(rs["Fecha"].aTexto()), static_cast<int>(rs["id"].aEntero()));
}

} // namespace agenda
