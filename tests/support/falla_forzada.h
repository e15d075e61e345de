#pragma once

#include "core/globales.h"
#include "platform/db/conexion.h"
#include "platform/db/motor.h"
#include "support/base_prueba.h"

#include <QString>

namespace prueba {

// The database refuses to write a row of `tabla` for which `condicion` holds, on the new row of an
// insert or the old row of a delete: a failure part-way through an action, set up outside the layer.
inline void rehusar(const QString& tabla, bool borrar, const QString& condicion) {
    const QString fila = borrar ? QStringLiteral("OLD") : QStringLiteral("NEW");
    const QString evento = borrar ? QStringLiteral("DELETE") : QStringLiteral("INSERT");
    if (core::dialectosql == 0) {
        core::conexion.motor()->ejecutar(QStringLiteral("CREATE TRIGGER falla BEFORE %1 ON \"%2\" WHEN %3.%4 "
                                                        "BEGIN SELECT RAISE(ABORT, 'forzada'); END")
                                             .arg(evento, tabla, fila, condicion),
                                         {});
        return;
    }
    ejecutarEnPostgres(
        core::conexion.parametros(),
        QStringLiteral("CREATE FUNCTION falla() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF "
                       "%3.%4 THEN RAISE EXCEPTION 'forzada'; END IF; RETURN %3; END $$; "
                       "CREATE TRIGGER falla BEFORE %1 ON \"%2\" FOR EACH ROW EXECUTE FUNCTION "
                       "falla()")
            .arg(evento, tabla.toLower(), fila, condicion));
}

} // namespace prueba
