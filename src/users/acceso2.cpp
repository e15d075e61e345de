#include "users/acceso2.h"

#include "core/archivos_estacion.h"
#include "core/arranque.h"
#include "core/historial.h"
#include "core/usuarios_consultas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace users {

acceso2::acceso2()
    : EleccionUsuario(QStringLiteral("Cambiar Usuario Activo del Sistema"), 20, QStringLiteral("Cancelar")),
      frame(new QGroupBox(QStringLiteral("Definir Usuario Activo:"), this)) {
    frame->setObjectName(QStringLiteral("frame"));
    (new QVBoxLayout(frame))->addWidget(marco);
    auto* disposicion = new QGridLayout(this);
    disposicion->addWidget(imagen, 0, 0, 2, 1);
    disposicion->addWidget(frame, 0, 1, 1, 2);
    disposicion->addWidget(aceptar, 1, 1);
    disposicion->addWidget(salir, 1, 2);
}

void acceso2::aceptar_Click() {
    const auto id = usuarioaceptado();
    if (!id) return;
    const QString anterior = core::nombreusuarioactivo();
    core::escribirsetup([&id](core::RegistroSetup& r) { r.idusuarioactivo = *id; });
    core::presentarusuarioactivo();
    core::registrarhistorial(QStringLiteral("Cambiar Usuario del Sistema"),
                             QStringLiteral("Se cambió al usuario activo ") + anterior +
                                 QStringLiteral(" por el usuario ") + core::nombreusuarioactivo() + u'.');
    descargar();
}

void acceso2::salir_Click() {
    descargar();
}

} // namespace users
