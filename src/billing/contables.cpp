#include "billing/contables.h"

#include "core/ajustes.h"
#include "core/globales.h"
#include "core/ubicacion.h"
#include "core/verificacion.h"
#include "patients/elecpaci.h"
#include "platform/db/registros.h"

#include <QDate>

namespace billing {

using core::columnaRecortada;
using core::elegirDato;
using core::enAlgunaSucursal;
using core::kCoberturasPorPrioridad;
using core::llenar;
using core::llenarFijas;
using core::llenarProfesionales;
using core::sucursalesConSinIdentificar;
using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;

contables::contables()
    : VentanaTrabajo(QStringLiteral("Pagos de Pacientes y Coberturas Médicas")),
      lissucursal(nuevo<Combo>(QStringLiteral("lissucursal"))),
      inifechapagre(nuevo<QLineEdit>(QStringLiteral("inifechapagre"))),
      finfechapagre(nuevo<QLineEdit>(QStringLiteral("finfechapagre"))),
      lisdoctopr(nuevo<Combo>(QStringLiteral("lisdoctopr"))),
      lisdoctoprorden(nuevo<Combo>(QStringLiteral("lisdoctoprorden"))),
      lisdocto1(nuevo<Combo>(QStringLiteral("lisdocto1"))), lista1(nuevo<Grilla>(QStringLiteral("lista1"))),
      fecpag(nuevo<QLineEdit>(QStringLiteral("fecpag"))),
      inifecha(nuevo<QLineEdit>(QStringLiteral("inifecha"))),
      finfecha(nuevo<QLineEdit>(QStringLiteral("finfecha"))),
      listao2(nuevo<Combo>(QStringLiteral("listao2"))), lisdocto2(nuevo<Combo>(QStringLiteral("lisdocto2"))),
      lisdocto2p(nuevo<Combo>(QStringLiteral("lisdocto2p"))),
      lista2(nuevo<Grilla>(QStringLiteral("lista2"))) {
    llenarFijas(*lissucursal, sucursalesConSinIdentificar());
    nrohc = nuevo<core::Etiqueta>(QStringLiteral("nrohc"));
    changenrohc = nuevo<QLabel>(QStringLiteral("changenrohc"));
    changenrohc->hide();
    nompaci = nuevo<QLabel>(QStringLiteral("nompaci"));
    listaordenes = nuevo<Combo>(QStringLiteral("listaordenes"));
}

void contables::pacientes_Click() {
    core::PunteroOcupado ocupado;
    patients::elecpaci::abrirelecpaci(4, this);
}

void contables::changenrohc_Change() {
    listarordenes();
}

void contables::listarordenes() {
    if (!core::verificarbase()) return;
    listaordenes->limpiar();
    const int paciente = nrohc->Tag.toInt();
    if (paciente <= 0) return;
    platform::db::Registros rs(core::conexion,
                               QStringLiteral("SELECT * FROM [Pacientes Ordenes] WHERE NroPaci = ") +
                                   QString::number(paciente) + QStringLiteral(" ORDER BY numero, fecha"));
    for (; !rs.fin(); rs.moverSiguiente()) {
        QString texto = QStringLiteral("Fecha Orden: ") +
                        rs["fecha"].aFecha().date().toString(QStringLiteral("dd/MM/yyyy"));
        if (!rs["numero"].esNulo() && rs["numero"].aEntero() > 0)
            texto += QStringLiteral("     Nº Orden: ") + rs["numero"].aTexto();
        listaordenes->asignarDatoItem(listaordenes->agregar(texto), static_cast<int>(rs["id"].aEntero()));
    }
}

void contables::listarcobercontab() {
    if (!core::verificarbase()) return;
    llenar(*listao2, {{QStringLiteral("<Todas las coberturas>"), -1}}, kCoberturasPorPrioridad);
    listao2->asignarIndice(0);
}

void contables::listarlisdocto1() {
    if (!core::verificarbase()) return;
    const int activo = core::usuarioactivo();
    const QString sql = QStringLiteral(
        "SELECT id,NomDoc FROM [Lista Doctores] WHERE tipo <> 2 ORDER BY prioridad DESC,NomDoc");
    llenar(*lisdoctopr,
           {{QStringLiteral("<Todos los usuarios>"), -1}, {QStringLiteral("<Usuario Sin Identificar>"), 0}},
           sql, columnaRecortada("NomDoc"));
    llenar(*lisdoctoprorden,
           {{QStringLiteral("<Todos los médicos>"), -1}, {QStringLiteral("<Médico Sin Identificar>"), 0}},
           sql, columnaRecortada("NomDoc"));
    elegirDato(*lisdoctopr, activo, 1, 2);
    elegirDato(*lisdoctoprorden, activo, 1, 2);
}

void contables::listarlisdocto2() {
    if (!core::verificarbase()) return;
    llenarProfesionales(*lisdocto2);
}

void contables::listarlisdocto2p() {
    if (!core::verificarbase()) return;
    const int activo = core::usuarioactivo();
    llenar(*lisdocto2p, {{QStringLiteral("<Usuario sin Identificar>"), 0}},
           "SELECT id,NomDoc FROM [Lista Doctores] WHERE tipo <> 2 AND " + enAlgunaSucursal() +
               " ORDER BY prioridad DESC,NomDoc",
           columnaRecortada("NomDoc"));
    elegirDato(*lisdocto2p, activo, 0, 1);
}

void contables::listarpagosobrasocialsql() {
    if (billing::contables::contablescargando == 1 || !core::verificarbase()) return;
    lista2->limpiarFilas();
}

void contables::listarpagosrecibidossql() {
    if (billing::contables::contablescargando == 1 || !core::verificarbase()) return;
    lista1->limpiarFilas();
}

} // namespace billing
