#include "users/usuariosadmin.h"

#include "config/configuracion.h"
#include "core/ajustes.h"
#include "core/construccion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "platform/db/registros.h"
#include "platform/dialogos.h"
#include "shell/sistema.h"
#include "users/caja_clave.h"
#include "users/claves.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace users {

namespace {

namespace dialogos = platform::dialogos;
using platform::db::Registros;

void error(const QString& texto) {
    dialogos::mensaje(texto, dialogos::Botones::Aceptar, dialogos::Icono::Critico,
                      QStringLiteral("Atención..."));
}

struct Administradores {
    bool hay = false;
    std::optional<QString> nombre; // of the active administrator whose password was typed
};

// Read when "Aceptar" is pressed, so marks given or taken away elsewhere meanwhile count.
Administradores buscarAdministrador(const QString& escrita) {
    Administradores resultado;
    const std::int32_t activo = core::usuarioactivo();
    Registros rs(
        core::conexion,
        QStringLiteral("SELECT id,NomDoc,claveusuario FROM [Lista Doctores] WHERE administrador <> 0"));
    for (; !rs.fin(); rs.moverSiguiente()) {
        resultado.hay = true;
        const auto guardada = rs.valor("claveusuario");
        const QString clave = guardada.esNulo() ? QString() : guardada.aTexto();
        const auto id = static_cast<std::int32_t>(rs.valor("id").aEntero());
        if (clave.trimmed().isEmpty() || id != activo || !comprobarclave(escrita, clave)) continue;
        rehacerclaveantigua(id, escrita, clave);
        const auto nombre = rs.valor("NomDoc");
        resultado.nombre = nombre.esNulo() ? QString() : nombre.aTexto();
        break;
    }
    return resultado;
}

} // namespace

usuariosadmin::usuariosadmin()
    : frame(new QGroupBox(this)), claveactual(new QLineEdit(frame)),
      aceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      salir(new QPushButton(QStringLiteral("Cancelar"), this)) {
    setWindowTitle(QStringLiteral("Permiso para Acceder a la Configuración del Sistema"));
    frame->setObjectName(QStringLiteral("frame"));
    claveactual->setObjectName(QStringLiteral("claveactual"));
    prepararcajaclave(*claveactual, [this] { aceptar_Click(); });
    aceptar->setObjectName(QStringLiteral("aceptar"));
    salir->setObjectName(QStringLiteral("salir"));

    auto* campos = new QVBoxLayout(frame);
    campos->addWidget(new QLabel(QStringLiteral("Clave de Acceso de Administrador:"), frame));
    campos->addWidget(claveactual);
    auto* disposicion = new QGridLayout(this);
    disposicion->addWidget(frame, 0, 0, 1, 2);
    disposicion->addWidget(aceptar, 1, 0);
    disposicion->addWidget(salir, 1, 1);

    core::manejar(aceptar, &QPushButton::clicked, this, [this] { aceptar_Click(); });
    core::manejar(salir, &QPushButton::clicked, this, [this] { salir_Click(); });
}

void usuariosadmin::aceptar_Click() {
    const QString escrita = claveactual->text();
    if (escrita.trimmed().isEmpty()) {
        error(QStringLiteral("Debe ingresar la Clave de Acceso de Administrador."));
        claveactual->setFocus();
        return;
    }
    const Administradores administradores = buscarAdministrador(escrita);
    if (administradores.hay && !administradores.nombre) {
        error(QStringLiteral("La Clave de Acceso de Administrador es Incorrecta."));
        claveactual->clear();
        claveactual->setFocus();
        return;
    }
    QString accion = QStringLiteral("Se ingresó a la ventana Configuración del Sistema.");
    if (administradores.nombre)
        accion += QStringLiteral(" Se hizo por medio del usuario administrador ") + *administradores.nombre;
    // The same opening the main window's button runs when there is no administrator.
    core::ventana<shell::sistema>().abrirconfiguracion(accion);
    descargar();
}

void usuariosadmin::salir_Click() {
    descargar();
}

void usuariosadmin::Form_Unload() {
    if (auto* configuracion = core::cargada<config::configuracion>()) configuracion->setEnabled(true);
}

} // namespace users
