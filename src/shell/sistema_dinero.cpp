// The money and report buttons: cash box, orders, sessions, payments, balances and reports, each
// window opened with its default dates, its filter lists filled and, for a user who may not see
// other professionals' work, its professional and user filters locked.

#include "billing/caja.h"
#include "billing/contable.h"
#include "billing/contables.h"
#include "billing/saldosfiltro.h"
#include "billing/sesiones.h"
#include "core/ajustes.h"
#include "core/config_consultas.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/usuarios_consultas.h"
#include "platform/db/registros.h"
#include "reports/estadisticas.h"
#include "reports/estadisticas2.h"
#include "shell/sistema.h"
#include "shell/sistema_apertura.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <initializer_list>

namespace shell {

using core::centrarventana;

namespace {

using namespace apertura;
using platform::db::Registros;
using platform::db::Valor;

// Windows whose left edge keeps 50 twips more of the screen.
constexpr double kMargenListas = 50;

void bloquearSiNoVeOtras(std::initializer_list<platform::controles::Combo*> combos) {
    if (core::permiteverotrasconsultas()) return;
    for (platform::controles::Combo* combo : combos)
        combo->asignarBloqueado(true);
}

// The opening steps up to the right; true when the window is to be prepared.
template <class T> bool abrir(const QString& derecho) {
    return baseusable() && !traeralfrente<T>() && permitido(derecho);
}

// The date ranges of the order and session lists: orders of today, fees settled this month.
template <class V> void fechasDeListas(V& v) {
    v.inifecha->setText(hoy());
    v.finfecha->setText(hoy());
    v.inifechahonor->setText(primerodelmes());
    v.finfechahonor->setText(hoy());
    v.lissucursal->asignarIndice(0);
}

// `Config.nuidhc` as a whole number; anything else counts as 0.
long long leerNuidhc() {
    Registros rs(core::conexion, QStringLiteral("SELECT nuidhc FROM [Config]"));
    rs.moverUltimo();
    const Valor valor = rs.valor("nuidhc");
    return !valor.esNulo() && valor.esNumero() ? static_cast<long long>(std::floor(valor.aDoble())) : 0;
}

void prepararReducida(reports::estadisticas2& v) {
    v.entre->setText(primerodelmes());
    v.hasta->setText(hoy());
    v.fechaentregadesde->setText(primerodelmes());
    v.fechaentregahasta->setText(hoy());
    v.fechaautorizaciondesde->setText(primerodelmes());
    v.fechaautorizacionhasta->setText(hoy());
    v.listardoctorestadisticas2();
    v.listarcoberturasestadisticas2();
    v.listarmotivosturnos();
    v.listarciudadesreporte();
    v.sucursal->asignarIndice(0);
    bloquearSiNoVeOtras({v.lisdocto});
}

void prepararCompleta(reports::estadisticas& v, long long nuidhc) {
    v.consultasentre->setText(primerodelmes());
    v.consultasy->setText(hoy());
    v.sexo->asignarIndice(0);
    v.embarazo->asignarIndice(0);
    v.listardoctorestadisticas();
    v.usarcie10->setChecked(core::leercie10());
    bloquearSiNoVeOtras({v.lisdocto});
    v.Label4->setText(nuidhc != 0 ? QStringLiteral("Nº H.C.:") : core::tituloid() + QStringLiteral(":"));
    v.horadesde->asignarIndice(0);
    v.minudesde->asignarIndice(0);
    v.horahasta->asignarIndice(v.horahasta->cantidad() - 1);
    v.minuhasta->asignarIndice(v.minuhasta->cantidad() - 1);
}

} // namespace

void sistema::mencaja_Click() {
    PunteroOcupado ocupado;
    if (!abrir<billing::caja>(QStringLiteral("accesocaja"))) return;
    auto& v = core::ventana<billing::caja>();
    centrarventana(v);
    v.desde->setText(hoy());
    v.hasta->setText(hoy());
    billing::caja::cajalista = 0;
    // Entry 0 is every branch, entry 1 no branch, entry n + 1 branch n.
    v.lissucursal->asignarIndice(core::sucursalactiva() + 1);
    v.listarusuarioscaja();
    v.listardoctorescaja();
    v.listarcobercaja();
    billing::caja::cajalista = 1;
    v.listarcaja();
    bloquearSiNoVeOtras({v.lisdocto2, v.lisdocto4});
    v.mostrar();
    core::registrarhistorial(kMenuGeneral, QStringLiteral("Se ingresó a la ventana Caja."));
}

void sistema::menordenes_Click() {
    if (!abrir<billing::contable>(QStringLiteral("accesolistaordenes"))) return;
    auto& v = core::ventana<billing::contable>();
    centrarventana(v, kMargenListas);
    fechasDeListas(v);
    v.listarcoberesta();
    v.listarlisdocto();
    v.listarlisdocto2();
    v.listarlisderivadores();
    v.listarpracticas();
    v.listar();
    bloquearSiNoVeOtras({v.lisdocto, v.lisdocto2});
    v.mostrar();
    core::registrarhistorial(kMenuGeneral,
                             QStringLiteral("Se ingresó a la ventana Ordenes de los Pacientes."));
}

void sistema::mensesiones_Click() {
    if (!abrir<billing::sesiones>(QStringLiteral("accesolistasesiones"))) return;
    auto& v = core::ventana<billing::sesiones>();
    centrarventana(v, kMargenListas);
    fechasDeListas(v);
    v.listarcoberesta();
    v.listarlisdocto();
    v.listarpracticas();
    v.listar();
    bloquearSiNoVeOtras({v.lisdocto});
    v.mostrar();
    core::registrarhistorial(kMenuGeneral,
                             QStringLiteral("Se ingresó a la ventana Sesiones de los Pacientes."));
}

void sistema::mencontab_Click() {
    if (!abrir<billing::contables>(QStringLiteral("accesopagos"))) return;
    PunteroOcupado ocupado;
    auto& v = core::ventana<billing::contables>();
    centrarventana(v);
    // While 1 the filters' own events rebuild nothing: each list is built once, below.
    billing::contables::contablescargando = 1;
    v.lissucursal->asignarIndice(0);
    v.inifechapagre->setText(hoy());
    v.finfechapagre->setText(hoy());
    v.listarlisdocto1();
    billing::contables::contablescargando = 0;
    v.listarpagosrecibidossql();
    billing::contables::contablescargando = 1;
    v.fecpag->setText(hoy());
    v.inifecha->setText(primerodelmes());
    v.finfecha->setText(hoy());
    v.listarcobercontab();
    v.listarlisdocto2();
    v.listarlisdocto2p();
    billing::contables::contablescargando = 0;
    v.listarpagosobrasocialsql();
    billing::contables::contableseditando = 0;
    bloquearSiNoVeOtras({v.lisdocto1, v.lisdocto2, v.lisdocto2p, v.lisdoctopr, v.lisdoctoprorden});
    v.mostrar();
    core::registrarhistorial(
        kMenuGeneral, QStringLiteral("Se ingresó a la ventana Pagos de Pacientes y Coberturas Médicas."));
}

void sistema::mensaldos_Click() {
    if (!abrir<billing::saldosfiltro>(QStringLiteral("accesocontable"))) return;
    auto& v = core::ventana<billing::saldosfiltro>();
    centrarventana(v);
    v.listarcoberesta();
    v.listarlisdocto();
    bloquearSiNoVeOtras({v.lisdocto});
    const QString titulo = core::tituloid();
    v.Label6315->setText(QStringLiteral("Desde ") + titulo + u':');
    v.Label6316->setText(QStringLiteral("Hasta ") + titulo + u':');
    v.mostrar();
    core::registrarhistorial(
        kMenuGeneral, QStringLiteral("Se ingresó a la ventana Saldo de Pacientes y Coberturas Médicas."));
}

void sistema::menestadisticas_Click() {
    if (!baseusable()) return;
    // The reduced window alone, or the full one that opens the reduced one as its sub-window.
    const bool reducida = core::usaestadisticareducida();
    reports::estadisticas2::cargandoestadisticas = reducida ? 1 : 0;
    if (reducida ? traeralfrente<reports::estadisticas2>() : traeralfrente<reports::estadisticas>()) return;
    const long long nuidhc = leerNuidhc();
    if (!permitido(QStringLiteral("accesoestadisticas"))) return;
    if (reducida) {
        auto& v = core::ventana<reports::estadisticas2>();
        centrarventana(v);
        prepararReducida(v);
        v.mostrar();
    } else {
        auto& v = core::ventana<reports::estadisticas>();
        centrarventana(v);
        prepararCompleta(v, nuidhc);
        v.mostrar();
    }
    core::registrarhistorial(kMenuGeneral, QStringLiteral("Se ingresó a la ventana Reportes."));
}

} // namespace shell
