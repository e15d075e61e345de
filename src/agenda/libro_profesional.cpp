#include "agenda/libro_profesional.h"

#include "core/globales.h"

#include <QString>

namespace agenda::turnos {

void tomarlibro(std::int32_t doctor) {
    // A write on the professional's own row: the server holds its row lock to the commit, and the
    // embedded file's writer lock is already held by the transaction, so one statement serves both.
    core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET NomDoc = NomDoc WHERE id = ") +
                            QString::number(doctor));
}

} // namespace agenda::turnos
