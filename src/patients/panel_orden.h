#pragma once

#include "platform/db/registros.h"

#include <QColor>
#include <QString>
#include <cstdint>

// The patient and order texts that the patient chooser's side panel and the day view's detail panel
// share: the patient statement and text, the order statement, the walk over the open orders that picks
// the order to show, and the check that paints the panel red.
namespace patients::panel {

inline const QString kSalto = QStringLiteral("\r\n");
inline const QColor kNeutro{255, 255, 208};
inline const QColor kAlerta{255, 128, 128};

// The panel switched off from the configuration window, and a patient that no longer exists.
QString textoDesactivado();
QString textoEliminado();

QString consultaPaciente(std::int32_t nrohc);
// Name, document, mobile, coverage and last consultation of a row of `consultaPaciente`.
QString textoPaciente(const platform::db::Registros& rs);

// The orders with their paid sum and done sessions; `restriccion` is the WHERE clause.
QString consultaOrdenes(const QString& restriccion);
// The open orders of a patient, oldest first.
QString consultaOrdenesAbiertas(std::int32_t nrohc);
// The nine lines of the current order of a record list of `consultaOrdenes`.
QString bloqueOrden(const platform::db::Registros& ordenes);
// The first open order with sessions left, else the first one owed, undelivered or unauthorised, with
// its next-session line; empty when none.
QString ordenPendiente(platform::db::Registros& ordenes);
// Some open order of the patient is undelivered, unauthorised or owed money.
QString consultaAlerta(std::int32_t nrohc);
bool tieneAlerta(std::int32_t nrohc);

} // namespace patients::panel
