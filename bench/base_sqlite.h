#pragma once

// A benchmark's own SQLite database: a fresh file in a folder of its own, built once on a connection
// that is closed before anything is measured.

#include "platform/db/archivo_sqlite.h"
#include "platform/db/conexion.h"

#include <QTemporaryDir>
#include <functional>

struct BaseSqlite {
    QTemporaryDir carpeta;
    QString archivo = carpeta.filePath(QStringLiteral("Datos.mdb"));

    explicit BaseSqlite(const std::function<void(platform::db::Conexion&)>& crear) {
        platform::db::crearBaseVacia(archivo);
        platform::db::Conexion cn(parametros());
        crear(cn);
    }
    platform::db::ParametrosConexion parametros() const {
        return platform::db::ParametrosConexion::jet(archivo);
    }
};

// The key every table of the system starts with: `id`, numbered by the engine.
inline platform::db::DefinicionColumna columnaId() {
    return {QStringLiteral("id"), platform::db::TipoColumna::Integer, 0, {}, true, true, true};
}
