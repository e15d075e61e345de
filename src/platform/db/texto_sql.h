#pragma once

#include <QDateTime>
#include <QString>

namespace platform::db {

// Helpers that put outside text into a statement so that it is read as a value and never as SQL.

// A quoted text literal: 'O''Brien'. Valid in both dialects.
QString comillas(const QString& texto);
// Text to be matched literally inside a LIKE pattern: %, _ and [ become [%], [_] and [[].
// The wildcards the caller adds around it keep their role: "%" + patronLike(x) + "%".
QString patronLike(const QString& texto);
// Date-time literals of each dialect: #mm/dd/yyyy hh:nn:ss# and 'yyyymmdd hh:nn:ss'.
QString fechaJet(const QDateTime& fecha);
QString fechaSqlServer(const QDateTime& fecha);

} // namespace platform::db
