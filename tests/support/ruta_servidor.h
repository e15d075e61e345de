#pragma once

#include "core/archivos_estacion.h"
#include "platform/db/conexion.h"

#include <QStringList>
#include <optional>

namespace prueba {

// Writes ruta.dat so that the workstation uses the server database of test connection parameters;
// `cliente`, when given, also marks the workstation as a network client or not.
inline void apuntarRutaAlServidor(const platform::db::ParametrosConexion& p,
                                  std::optional<bool> cliente = std::nullopt) {
    const QStringList servidor = p.servidor.split(u'\\');
    core::escribirruta([&](core::RegistroRuta& r) {
        if (cliente) r.pccliente = *cliente ? -1 : 0;
        r.sqlserveron = -1;
        r.equiposql = servidor.value(0);
        r.instanciasql = servidor.value(1);
        r.sesionsql = p.usuario;
        r.passwordsql = p.clave;
        r.basedatossql = p.base;
    });
}

} // namespace prueba
