#include "users/acceso.h"

#include "core/archivos_estacion.h"
#include "core/arranque.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/ubicacion.h"
#include "core/usuarios_consultas.h"
#include "shell/sistema.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace users {

acceso::acceso()
    : EleccionUsuario(QStringLiteral("Orbelia - Acceso al Sistema"), 50, QStringLiteral("Salir")),
      version(new QLabel(QStringLiteral("Versión 1.78.8"), this)) {
    version->setObjectName(QStringLiteral("version"));
    auto* disposicion = new QGridLayout(this);
    disposicion->addWidget(imagen, 0, 0, 3, 1);
    disposicion->addWidget(marco, 0, 1, 1, 2);
    disposicion->addWidget(aceptar, 1, 1);
    disposicion->addWidget(salir, 1, 2);
    disposicion->addWidget(version, 2, 1, 1, 2);
}

void acceso::aceptar_Click() {
    const auto id = usuarioaceptado();
    if (!id) return;
    core::PunteroOcupado ocupado;
    core::escribirsetup([&id](core::RegistroSetup& r) { r.idusuarioactivo = *id; });
    // At the first login this creates the main window, whose load opens the start window and logs the entry.
    core::presentarusuarioactivo();
    auto& principal = core::ventana<shell::sistema>();
    if (core::loginarranque == 1) {
        principal.mostrar();
    } else {
        principal.setEnabled(true);
        principal.activateWindow();
        principal.setFocus();
        if (core::leerventanainicio() != 0)
            principal.menagendas_Click();
        else
            principal.menpacientes_Click();
        core::registrarhistorial(QStringLiteral("Sistema General"), QStringLiteral("Se ingresó al sistema."));
    }
    core::iniciocompleto = 1;
    descargar();
}

void acceso::salir_Click() {
    QCoreApplication::exit(0);
}

} // namespace users
