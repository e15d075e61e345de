// The money and report buttons: cash box, orders, sessions, payments, balances and reports, each
// window opened with its default dates, its filter lists filled and, for a user who may not see
// other professionals' work, its professional and user filters locked.

#include "core/ajustes.h"
#include "core/config_consultas.h"
#include "core/globales.h"
#include "core/historial.h"
#include "core/usuarios_consultas.h"
#include "platform/db/registros.h"
#include "shell/sistema.h"
#include "shell/sistema_apertura.h"

#include <QCheckBox>
#include <QLabel>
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

core::Ventana& cargar(const QString& nombre) {
    return core::ventanas().ventana(nombre);
}

void llamarEnOrden(core::Ventana& v, std::initializer_list<const char*> procedimientos) {
    for (const char* procedimiento : procedimientos)
        invocar(v, procedimiento);
}

void bloquearSiNoVeOtras(core::Ventana& v, std::initializer_list<const char*> combos) {
    if (core::permiteverotrasconsultas()) return;
    for (const char* combo : combos)
        bloquear(v, combo);
}

// The opening steps up to the right; true when the window is to be prepared.
bool abrir(const QString& nombre, const QString& derecho) {
    return baseusable() && !traeralfrente(nombre) && permitido(derecho);
}

// The date ranges of the order and session lists: orders of today, fees settled this month.
void fechasDeListas(core::Ventana& v) {
    escribir(v, "inifecha", hoy());
    escribir(v, "finfecha", hoy());
    escribir(v, "inifechahonor", primerodelmes());
    escribir(v, "finfechahonor", hoy());
    elegir(v, "lissucursal", 0);
}

// `Config.nuidhc` as a whole number; anything else counts as 0.
long long leerNuidhc() {
    Registros rs(core::conexion, QStringLiteral("SELECT nuidhc FROM [Config]"));
    rs.moverUltimo();
    const Valor valor = rs.valor("nuidhc");
    return !valor.esNulo() && valor.esNumero() ? static_cast<long long>(std::floor(valor.aDoble())) : 0;
}

void prepararReducida(core::Ventana& v) {
    escribir(v, "entre", primerodelmes());
    escribir(v, "hasta", hoy());
    escribir(v, "fechaentregadesde", primerodelmes());
    escribir(v, "fechaentregahasta", hoy());
    escribir(v, "fechaautorizaciondesde", primerodelmes());
    escribir(v, "fechaautorizacionhasta", hoy());
    llamarEnOrden(v, {"listardoctorestadisticas2", "listarcoberturasestadisticas2", "listarmotivosturnos",
                      "listarciudadesreporte"});
    elegir(v, "sucursal", 0);
    bloquearSiNoVeOtras(v, {"lisdocto"});
}

void prepararCompleta(core::Ventana& v, long long nuidhc) {
    escribir(v, "consultasentre", primerodelmes());
    escribir(v, "consultasy", hoy());
    elegir(v, "sexo", 0);
    elegir(v, "embarazo", 0);
    invocar(v, "listardoctorestadisticas");
    core::control<QCheckBox>(v, QStringLiteral("usarcie10")).setChecked(core::leercie10());
    bloquearSiNoVeOtras(v, {"lisdocto"});
    core::control<QLabel>(v, QStringLiteral("Label4"))
        .setText(nuidhc != 0 ? QStringLiteral("Nº H.C.:") : core::tituloid() + QStringLiteral(":"));
    elegir(v, "horadesde", 0);
    elegir(v, "minudesde", 0);
    elegir(v, "horahasta", cantidadentradas(v, "horahasta") - 1);
    elegir(v, "minuhasta", cantidadentradas(v, "minuhasta") - 1);
}

} // namespace

void sistema::mencaja_Click() {
    PunteroOcupado ocupado;
    if (!abrir(QStringLiteral("caja"), QStringLiteral("accesocaja"))) return;
    auto& v = cargar(QStringLiteral("caja"));
    centrarventana(v);
    escribir(v, "desde", hoy());
    escribir(v, "hasta", hoy());
    core::cajalista = 0;
    // Entry 0 is every branch, entry 1 no branch, entry n + 1 branch n.
    elegir(v, "lissucursal", core::sucursalactiva() + 1);
    llamarEnOrden(v, {"listarusuarioscaja", "listardoctorescaja", "listarcobercaja"});
    core::cajalista = 1;
    invocar(v, "listarcaja");
    bloquearSiNoVeOtras(v, {"lisdocto2", "lisdocto4"});
    v.mostrar();
    core::registrarhistorial(kMenuGeneral, QStringLiteral("Se ingresó a la ventana Caja."));
}

void sistema::menordenes_Click() {
    if (!abrir(QStringLiteral("contable"), QStringLiteral("accesolistaordenes"))) return;
    auto& v = cargar(QStringLiteral("contable"));
    centrarventana(v, kMargenListas);
    fechasDeListas(v);
    llamarEnOrden(v, {"listarcoberesta", "listarlisdocto", "listarlisdocto2", "listarlisderivadores",
                      "listarpracticas", "listar"});
    bloquearSiNoVeOtras(v, {"lisdocto", "lisdocto2"});
    v.mostrar();
    core::registrarhistorial(kMenuGeneral,
                             QStringLiteral("Se ingresó a la ventana Ordenes de los Pacientes."));
}

void sistema::mensesiones_Click() {
    if (!abrir(QStringLiteral("sesiones"), QStringLiteral("accesolistasesiones"))) return;
    auto& v = cargar(QStringLiteral("sesiones"));
    centrarventana(v, kMargenListas);
    fechasDeListas(v);
    llamarEnOrden(v, {"listarcoberesta", "listarlisdocto", "listarpracticas", "listar"});
    bloquearSiNoVeOtras(v, {"lisdocto"});
    v.mostrar();
    core::registrarhistorial(kMenuGeneral,
                             QStringLiteral("Se ingresó a la ventana Sesiones de los Pacientes."));
}

void sistema::mencontab_Click() {
    if (!abrir(QStringLiteral("contables"), QStringLiteral("accesopagos"))) return;
    PunteroOcupado ocupado;
    auto& v = cargar(QStringLiteral("contables"));
    centrarventana(v);
    // While 1 the filters' own events rebuild nothing: each list is built once, below.
    core::contablescargando = 1;
    elegir(v, "lissucursal", 0);
    escribir(v, "inifechapagre", hoy());
    escribir(v, "finfechapagre", hoy());
    invocar(v, "listarlisdocto1");
    core::contablescargando = 0;
    invocar(v, "listarpagosrecibidossql");
    core::contablescargando = 1;
    escribir(v, "fecpag", hoy());
    escribir(v, "inifecha", primerodelmes());
    escribir(v, "finfecha", hoy());
    llamarEnOrden(v, {"listarcobercontab", "listarlisdocto2", "listarlisdocto2p"});
    core::contablescargando = 0;
    invocar(v, "listarpagosobrasocialsql");
    core::contableseditando = 0;
    bloquearSiNoVeOtras(v, {"lisdocto1", "lisdocto2", "lisdocto2p", "lisdoctopr", "lisdoctoprorden"});
    v.mostrar();
    core::registrarhistorial(
        kMenuGeneral, QStringLiteral("Se ingresó a la ventana Pagos de Pacientes y Coberturas Médicas."));
}

void sistema::mensaldos_Click() {
    if (!abrir(QStringLiteral("saldosfiltro"), QStringLiteral("accesocontable"))) return;
    auto& v = cargar(QStringLiteral("saldosfiltro"));
    centrarventana(v);
    llamarEnOrden(v, {"listarcoberesta", "listarlisdocto"});
    bloquearSiNoVeOtras(v, {"lisdocto"});
    const QString titulo = core::tituloid();
    core::control<QLabel>(v, QStringLiteral("Label6315")).setText(QStringLiteral("Desde ") + titulo + u':');
    core::control<QLabel>(v, QStringLiteral("Label6316")).setText(QStringLiteral("Hasta ") + titulo + u':');
    v.mostrar();
    core::registrarhistorial(
        kMenuGeneral, QStringLiteral("Se ingresó a la ventana Saldo de Pacientes y Coberturas Médicas."));
}

void sistema::menestadisticas_Click() {
    if (!baseusable()) return;
    // The reduced window alone, or the full one that opens the reduced one as its sub-window.
    const bool reducida = core::usaestadisticareducida();
    core::cargandoestadisticas = reducida ? 1 : 0;
    const QString nombre = reducida ? QStringLiteral("estadisticas2") : QStringLiteral("estadisticas");
    if (traeralfrente(nombre)) return;
    const long long nuidhc = leerNuidhc();
    if (!permitido(QStringLiteral("accesoestadisticas"))) return;
    auto& v = cargar(nombre);
    centrarventana(v);
    if (reducida)
        prepararReducida(v);
    else
        prepararCompleta(v, nuidhc);
    v.mostrar();
    core::registrarhistorial(kMenuGeneral, QStringLiteral("Se ingresó a la ventana Reportes."));
}

} // namespace shell
