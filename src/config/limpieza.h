#pragma once

#include <QString>
#include <functional>

namespace platform::db {
class Conexion;
}

namespace config {

// The rewrites of the patients' document and mobile numbers.
QString sinpuntos(const QString& texto);
QString sinceros(const QString& texto, int largo); // at most two leading zeros, then at most `largo`
QString sinletrasniguiones(const QString& texto);
QString sin549(const QString& texto);
QString sinsignoscelular(const QString& texto);

// One pass over `Pacientes`: `sql` reads `id` and `columna`; every row holding a text gets the
// rewrite of its trimmed text. One transaction: a failure leaves every row as it was, so the
// pass can be run again without rewriting a row twice.
void limpiarpacientes(platform::db::Conexion& conexion, const QString& sql, const QString& columna,
                      const std::function<QString(const QString&)>& cambio);

} // namespace config
