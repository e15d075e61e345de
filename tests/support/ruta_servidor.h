#pragma once

#include "core/archivos_estacion.h"
#include "platform/db/conexion.h"

#include <QStringList>
#include <optional>

namespace prueba {

// Writes ruta.dat so that the workstation uses the server database of a test connection text;
// `cliente`, when given, also marks the workstation as a network client or not.
inline void apuntarRutaAlServidor(const QString& cadena, std::optional<bool> cliente = std::nullopt) {
    const platform::db::ParametrosConexion p(cadena);
    const QStringList servidor = p.valor(QStringLiteral("Data Source")).split(u'\\');
    core::escribirruta([&](core::RegistroRuta& r) {
        if (cliente) r.pccliente = *cliente ? -1 : 0;
        r.sqlserveron = -1;
        r.equiposql = servidor.value(0);
        r.instanciasql = servidor.value(1);
        r.sesionsql = p.valor(QStringLiteral("User Id"));
        r.passwordsql = p.valor(QStringLiteral("Password"));
        r.basedatossql = p.valor(QStringLiteral("Initial Catalog"));
    });
}

} // namespace prueba
