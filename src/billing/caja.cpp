#include "billing/caja.h"

#include "core/ajustes.h"
#include "core/construccion.h"
#include "core/errores_ui.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "platform/controles/limite_texto.h"

namespace billing {

using core::columnaRecortada;
using core::elegirDato;
using core::kCoberturasPorPrioridad;
using core::llenar;
using core::llenarFijas;
using core::marcarSoloPrimera;
using core::sucursales;
using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;

caja::caja()
    : VentanaTrabajo(QStringLiteral("Caja")), desde(nuevo<QLineEdit>(QStringLiteral("desde"))),
      hasta(nuevo<QLineEdit>(QStringLiteral("hasta"))),
      lissucursal(nuevo<Combo>(QStringLiteral("lissucursal"))),
      usuariosmedicos(nuevo<QRadioButton>(QStringLiteral("usuariosmedicos"), QStringLiteral("Médicos"))),
      usuariosotros(nuevo<QRadioButton>(QStringLiteral("usuariosotros"), QStringLiteral("Otros"))),
      lisdocto4(nuevo<Combo>(QStringLiteral("lisdocto4"))),
      lisdocto3(nuevo<Lista>(QStringLiteral("lisdocto3"))),
      liscober(nuevo<Lista>(QStringLiteral("liscober"))),
      lisdocto2(nuevo<Combo>(QStringLiteral("lisdocto2"))), lista2(nuevo<Grilla>(QStringLiteral("lista2"))) {
    for (QLineEdit* fecha : {desde, hasta})
        platform::controles::limitarTexto(fecha, 10);
    QStringList ramas = sucursales(QStringLiteral("<Todas>"));
    ramas.insert(1, QStringLiteral("<Sin Identificar>"));
    llenarFijas(*lissucursal, ramas);
    lisdocto3->asignarCasillas(true);
    liscober->asignarCasillas(true);
    usuariosotros->setChecked(true);
    core::manejar(lissucursal, &Combo::clic, this, [this] { lissucursal_Click(); });
    connect(usuariosmedicos, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) core::ejecutarManejador([this] { listarusuarioscaja(); });
    });
    connect(usuariosotros, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) core::ejecutarManejador([this] { listarusuarioscaja(); });
    });
}

void caja::listarcaja() {
    core::PunteroOcupado ocupado;
    lista2->limpiarFilas();
}

void caja::listarcobercaja() {
    llenar(*liscober, {{QStringLiteral("<TODO>"), -1}, {QStringLiteral("<Sin Cobertura Médica>"), 0}},
           kCoberturasPorPrioridad);
    marcarSoloPrimera(*liscober);
}

void caja::listardoctorescaja() {
    llenar(*lisdocto3, {{QStringLiteral("<TODO>"), -1}, {QStringLiteral("<Médico sin Identificar>"), 0}},
           "SELECT id,NomDoc FROM [Lista Doctores] WHERE (tipo = 0 OR tipo = 2)" + condicionSucursal() +
               " ORDER BY prioridad DESC,NomDoc",
           columnaRecortada("NomDoc"));
    marcarSoloPrimera(*lisdocto3);
}

void caja::listarusuarioscaja() {
    const int tipo = usuariosmedicos->isChecked() ? 0 : 1;
    llenar(*lisdocto4,
           {{QStringLiteral("<TODOS LOS USUARIOS>"), -1}, {QStringLiteral("<Usuario sin Identificar>"), 0}},
           QStringLiteral("SELECT id,NomDoc FROM [Lista Doctores] WHERE tipo = %1").arg(tipo) +
               condicionSucursal() + " ORDER BY tipo DESC,prioridad DESC,NomDoc",
           columnaRecortada("NomDoc"));
    elegirDato(*lisdocto4, core::usuarioactivo(), 0, 2);
}

// Entries 0 (all branches) and 1 (no branch) list everybody of the kind.
QString caja::condicionSucursal() const {
    const int indice = lissucursal->indice();
    return indice >= 2 ? QStringLiteral(" AND sucursal%1 = 1").arg(indice - 1) : QString();
}

void caja::lissucursal_Click() {
    if (billing::caja::cajalista != 1) return;
    billing::caja::cajalista = 0;
    struct Reabrir {
        ~Reabrir() { billing::caja::cajalista = 1; }
    } reabrir;
    listarusuarioscaja();
    listardoctorescaja();
}

} // namespace billing
