#include "support/base_prueba.h"

#include "platform/error.h"

namespace prueba {

QString crearBasePostgres() {
    throw platform::Error(3706, QStringLiteral("El servidor de pruebas todavía no está disponible."));
}

void eliminarBasePostgres(const QString&) {}

} // namespace prueba
