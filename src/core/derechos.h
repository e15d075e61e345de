#pragma once

#include "platform/db/registros.h"

#include <QString>
#include <QStringList>
#include <optional>

// The active user's row of `Lista Doctores` and the rights it holds, read fresh at every call, with
// the two messages every window gives when the row is missing or a right refuses.
namespace core {

inline const QString kSinUsuario =
    QStringLiteral("Defina un Usuario Activo válido desde la ventana Configuración.");
inline const QString kSinPermiso = QStringLiteral(
    "No tiene permiso para ejecutar esta acción. Consulte con el Administrador del sistema para "
    "definir sus permisos de accesos.");

// "SELECT * FROM [Lista Doctores] WHERE id = <usuarioactivo>", on its last row; empty when missing.
platform::db::Registros leerusuarioactivo();
// A right of a user's row: only a 0 refuses; an empty (null) column refuses nothing.
bool tienederecho(const platform::db::Registros& usuario, const QString& columna);

// The two messages, critical, under "Atención...".
void mostrarsinusuario();
void mostrarsinpermiso();

// The active user's row when it exists and none of `columnas` refuses; otherwise the matching
// message and nothing.
std::optional<platform::db::Registros> usuarioconderechos(const QStringList& columnas = {});

} // namespace core
