#include "core/derechos.h"

#include "core/ajustes.h"
#include "core/globales.h"
#include "platform/dialogos.h"

namespace core {

namespace dialogos = platform::dialogos;
using platform::db::Registros;

Registros leerusuarioactivo() {
    Registros usuario(conexion, QStringLiteral("SELECT * FROM [Lista Doctores] WHERE id = ?"),
                      {usuarioactivo()});
    if (!usuario.fin()) usuario.moverUltimo();
    return usuario;
}

bool tienederecho(const Registros& usuario, const QString& columna) {
    const platform::db::Valor& derecho = usuario.valor(columna);
    return derecho.esNulo() || !derecho.esNumero() || derecho.aDoble() != 0;
}

void mostrarsinusuario() {
    dialogos::mensaje(kSinUsuario, dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                      QStringLiteral("Atención..."));
}

void mostrarsinpermiso() {
    dialogos::mensaje(kSinPermiso, dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                      QStringLiteral("Atención..."));
}

std::optional<Registros> usuarioconderechos(const QStringList& columnas) {
    Registros usuario = leerusuarioactivo();
    if (usuario.fin()) {
        mostrarsinusuario();
        return std::nullopt;
    }
    for (const QString& columna : columnas) {
        if (!tienederecho(usuario, columna)) {
            mostrarsinpermiso();
            return std::nullopt;
        }
    }
    return usuario;
}

} // namespace core
