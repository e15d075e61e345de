#include "config/configuracion.h"
#include "core/construccion.h"
#include "core/ubicacion.h"

#include "core/ajustes.h"
#include "core/errores_ui.h"
#include "core/verificacion.h"
#include "platform/controles/lista.h"
#include "users/medicos.h"

#include <QGuiApplication>
#include <QScreen>

namespace config {

using core::columnaRecortada;
using core::elegirDato;
using core::llenar;
using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;

configuracion::configuracion()
    : VentanaTrabajo(QStringLiteral("Configuración del Sistema")),
      lisdocto(nuevo<Combo>(QStringLiteral("lisdocto"))),
      doctores(nuevo<QPushButton>(QStringLiteral("doctores"), QStringLiteral("Usuarios"))),
      llegosolosecretarias(nuevo<QCheckBox>(QStringLiteral("llegosolosecretarias"))),
      atenderconhc(nuevo<QCheckBox>(QStringLiteral("atenderconhc"))),
      noborraratendidos(nuevo<QCheckBox>(QStringLiteral("noborraratendidos"))),
      versaldoanioactual(nuevo<QCheckBox>(QStringLiteral("versaldoanioactual"))),
      fechaturnos(nuevo<QLineEdit>(QStringLiteral("fechaturnos"))),
      eliminarturnosanteriores(nuevo<QPushButton>(QStringLiteral("eliminarturnosanteriores"))),
      fechahistorial(nuevo<QLineEdit>(QStringLiteral("fechahistorial"))),
      eliminarhistorial(nuevo<QPushButton>(QStringLiteral("eliminarhistorial"))),
      eliminarpacientes(nuevo<QPushButton>(QStringLiteral("eliminarpacientes"))),
      fechacaja(nuevo<QLineEdit>(QStringLiteral("fechacaja"))),
      eliminarcaja(nuevo<QPushButton>(QStringLiteral("eliminarcaja"))),
      fechaordenes(nuevo<QLineEdit>(QStringLiteral("fechaordenes"))),
      eliminarordenes(nuevo<QPushButton>(QStringLiteral("eliminarordenes"))),
      fechapagos(nuevo<QLineEdit>(QStringLiteral("fechapagos"))),
      eliminarpagos(nuevo<QPushButton>(QStringLiteral("eliminarpagos"))) {
    core::manejar(doctores, &QPushButton::clicked, this, [this] { doctores_Click(); });
}

// Of every setting only the users who may be this workstation's active user.
void configuracion::listargeneral() {
    const int activo = core::usuarioactivo();
    llenar(*lisdocto, {{QStringLiteral("<Usuario sin Identificar>"), 0}},
           QStringLiteral(
               "SELECT id,NomDoc FROM [Lista Doctores] WHERE tipo <> 2 ORDER BY prioridad DESC, NomDoc"),
           columnaRecortada("NomDoc"));
    elegirDato(*lisdocto, activo, 0, 1);
}

// The users window, listed for the workstation's branch, with this window disabled until it closes.
void configuracion::doctores_Click() {
    if (!core::verificarbase()) return;
    auto& medicos = core::ventana<users::medicos>();
    core::centrarventana(medicos);
    medicos.listasucursal->asignarIndice(core::sucursalactiva());
    core::mostrarDeshabilitando(*this, medicos);
}

} // namespace config
