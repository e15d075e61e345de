// Step 5: surgeries, password and cash-box columns, long-text conversions, settings and patient
// columns, consultation exceptions and stay expenses, budget and issued-document columns, user
// columns, payment, appointment, order and branch columns, the announcer table, later columns, and
// branch rows 6 to 10.

#include "platform/db/registros.h"
#include "schema/jet/actualizacion_jet.h"
#include "schema/jet/etapas_jet.h"

#include <QStringList>
#include <algorithm>

namespace schema {

namespace {

using namespace Qt::StringLiterals;
using platform::db::Registros;

constexpr int kVerdadero = -1;

std::vector<Columna> sinMarcarCambio(std::vector<Columna> columnas) {
    for (Columna& c : columnas)
        c = c.sinMarcarCambio();
    return columnas;
}

bool contiene(const std::vector<QString>& nombres, const QString& nombre) {
    return std::any_of(nombres.begin(), nombres.end(),
                       [&nombre](const QString& n) { return mismoNombre(n, nombre); });
}

// A fill statement takes an expression: here another column of the same row, or a quoted text.
Columna copiaDe(const Columna& columna, const QString& expresion) {
    return columna.sentencia(Valor(expresion));
}

// ---------------------------------------------------------------------------------------------

TablaNueva cirugias() {
    return {u"Pacientes Cirugias"_s,
            {identidad(), entero(u"NroPaci"_s).indexada(), fecha(u"fecha"_s), texto(u"diasingreso"_s, 5),
             texto(u"cirugia"_s, 100), texto(u"anestesia"_s, 50), texto(u"lugar"_s, 50),
             texto(u"anestesiologo"_s, 50), texto(u"diagpreoperatorio"_s, 250),
             texto(u"diaghistopatologico"_s, 250), memo(u"observaciones"_s)},
            {}};
}

// Wide enough for a salted password hash; a narrower column from an older run is widened.
constexpr int kAnchoClave = 255;

Etapa cirugiasClaveYCaja() {
    const std::vector<Columna> caja{
        corto(u"modopago"_s).sentencia(0),
        texto(u"codigopago"_s, 15),
        texto(u"detallepago"_s, 100),
        entero(u"usuariocobra"_s).sentencia(0),
        entero(u"sucursal"_s, 1).sentencia(0), // rows that predate branches belong to none
        entero(u"turnocaja"_s).sentencia(0).sinMarcarCambio(),
        corto(u"deagendaturno"_s).sentencia(0),
        entero(u"idcoberturacaja"_s).sentencia(0),
        doble(u"importecobertura"_s).sentencia(0),
        doble(u"porcenhonorcaja"_s).sentencia(0),
        doble(u"fijohonorcaja"_s).sentencia(0),
        corto(u"modicaja"_s).sentencia(0).sinMarcarCambio(),
        texto(u"historialmodicaja"_s, 250).sinMarcarCambio(),
        simple(u"importe2"_s).sentencia(0).sinMarcarCambio(),
        corto(u"modopago2"_s, -1).sentencia(-1).sinMarcarCambio(),
    };
    return {
        CrearTablas{{cirugias()}},
        AgregarColumnas{u"Lista Doctores"_s, {texto(u"claveusuario"_s, kAnchoClave)}},
        ensancharHasta(u"Lista Doctores"_s, u"claveusuario"_s, kAnchoClave),
        AgregarColumnas{u"Caja"_s, caja},
        ensancharSiMide(u"Caja"_s, u"codigopago"_s, 10, 15).sinMarcarCambio(),
    };
}

Etapa textosLargosAjustesYPacientes() {
    return {
        aTextoLargo(u"Pacientes Embarazos"_s, u"detaanteper"_s),
        aTextoLargo(u"Pacientes Embarazos"_s, u"detaantefami"_s),
        aTextoLargo(u"Pacientes Embarazos"_s, u"detaanteobste"_s),
        aTextoLargo(u"Pacientes Control Materno"_s, u"Observaciones"_s),
        aTextoLargo(u"Pacientes Control Feto"_s, u"Observaciones"_s),
        AgregarColumnas{u"Config"_s,
                        {corto(u"ExaFisiHC"_s).sentencia(0), corto(u"imprimirturnosdomi"_s).sentencia(0),
                         corto(u"altapaciweb"_s).sentencia(0), corto(u"controlausencias"_s).sentencia(0),
                         corto(u"controldias"_s).sentencia(0), corto(u"autoconfirwhatsapp"_s).sentencia(0),
                         simple(u"recargocredito"_s).sentencia(0), simple(u"recargodebito"_s).sentencia(0),
                         simple(u"recargomercadopago"_s).sentencia(0),
                         corto(u"calcuhonorsolocaja"_s, 1).sentencia(1),
                         corto(u"indicarcobercaja"_s).sentencia(0)}},
        AgregarColumnas{u"Pacientes"_s, sinMarcarCambio({corto(u"convenio"_s).sentencia(0),
                                                         corto(u"altapaciweb"_s).sentencia(0),
                                                         corto(u"identidadgen"_s).sentencia(0),
                                                         corto(u"orientacionsex"_s).sentencia(0)})},
    };
}

Etapa excepcionesGastosYDerechos() {
    return {
        CrearTablas{{{u"ExceptoConsultas"_s,
                      {identidad(), entero(u"iddoctor"_s), entero(u"iddoctorexcepto"_s)},
                      {}}}},
        AgregarColumnas{u"Config"_s, {booleano(u"forzarsucursalcaja"_s, false).sentencia(0)}},
        CrearTablas{{TablaNueva{
            u"CamasGastos"_s,
            {identidad(), fecha(u"fecha"_s), entero(u"idcamapaci"_s).indexada(), texto(u"detalle"_s, 250),
             doble(u"cantidad"_s), doble(u"precio"_s)},
            {}}.sinMarcarCambio()}},
        AgregarColumnas{u"Lista Doctores"_s,
                        {booleano(u"accesohc"_s, true).sentencia(kVerdadero),
                         booleano(u"accesoagregarhc"_s, true).sentencia(kVerdadero),
                         booleano(u"accesomodificarhc"_s, true).sentencia(kVerdadero)}},
    };
}

// Each stored budget item takes the id of a header of its patient (the last one read). A header
// without a patient links nothing: its NroPaci would leave the statement without a value.
void enlazarPresupuestos(const std::vector<QString>& agregadas) {
    if (!contiene(agregadas, u"idpresupuesto"_s)) return;
    Registros rs(conexion2, u"SELECT * FROM [Pacientes Presupuestos General]"_s);
    if (rs.cantidad() > 0) {
        rs.moverUltimo();
        const int n = rs.cantidad();
        for (int p = 1; p <= n; ++p) {
            rs.irA(p);
            if (rs[u"NroPaci"_s].esNulo()) continue;
            conexion2.ejecutar(u"UPDATE [Pacientes Presupuestos] SET idpresupuesto = %1 WHERE NroPaci = %2"_s
                                   .arg(rs[u"id"_s].aEntero())
                                   .arg(rs[u"NroPaci"_s].aEntero()));
        }
    }
    rs.cerrar();
}

Etapa presupuestosYDocumentos() {
    return {
        AgregarColumnas{u"Pacientes Presupuestos General"_s,
                        {texto(u"apellido"_s, 30), texto(u"nombres"_s, 30), texto(u"dni"_s, 15),
                         texto(u"tel"_s, 30), texto(u"telcelular"_s, 30), texto(u"domicilio"_s, 250),
                         entero(u"idcobertura"_s).sentencia(0), entero(u"idplan"_s).sentencia(0),
                         corto(u"pagaiva"_s).sentencia(0), texto(u"email"_s, 100).sinMarcarCambio()}},
        AgregarColumnas{
            u"Pacientes Presupuestos"_s,
            {entero(u"idpresupuesto"_s), corto(u"cantidad"_s).sentencia(0), texto(u"practica"_s, 250)},
            enlazarPresupuestos},
        AgregarColumnas{u"Certificados Historial"_s,
                        {entero(u"nropaci"_s).sentencia(0), texto(u"archivo"_s, 100),
                         entero(u"idcertifi"_s).sentencia(0), texto(u"archivo"_s, 100).familia(2, 4)}},
    };
}

Etapa columnasDeUsuarios() {
    return {AgregarColumnas{u"Lista Doctores"_s,
                            {booleano(u"turnosweb"_s, false).sentencia(0),
                             corto(u"sucursal1"_s, 1).sentencia(1), // every account starts in branch 1
                             corto(u"sucursal"_s).familia(2, 5).sentencia(0),
                             corto(u"idespecialidad"_s).sentencia(0),
                             booleano(u"accesorecordatorioturnos"_s, false).sentencia(0),
                             corto(u"medicoconvenio"_s).sentencia(0),
                             booleano(u"accesoeliminaritems"_s, true).sentencia(kVerdadero),
                             texto(u"consultorio"_s, 30),
                             booleano(u"accesolistasesiones"_s, true).sentencia(kVerdadero),
                             booleano(u"accesoagendatelefonica"_s, true).sentencia(kVerdadero),
                             texto(u"detalleonline"_s, 250),
                             simple(u"fijohonor"_s).sentencia(0),
                             simple(u"porcenhonor"_s).sentencia(0),
                             booleano(u"accesoatenderturno"_s, true).sentencia(kVerdadero),
                             booleano(u"accesoagregarcaja"_s, true).sentencia(kVerdadero),
                             corto(u"superusuario"_s).sentencia(0).sinMarcarCambio(),
                             corto(u"sucursal"_s).familia(6, 10).sentencia(0),
                             booleano(u"accesoasignarsobreturnos"_s, true).sentencia(kVerdadero),
                             texto(u"dnimedico"_s, 20),
                             booleano(u"accesonomenprecios"_s, true).sentencia(kVerdadero),
                             corto(u"verturnoslibresonline"_s, 1).sentencia(1)}}};
}

// ---------------------------------------------------------------------------------------------
// Branch message templates.

QString carta(const QString& cuerpo) {
    return QStringList{u"Hola,"_s, cuerpo, u"Saludos."_s}.join(u"\r\n\r\n"_s);
}

// The first values of branches 1 and 2: the print headers of the settings row, the budget and
// report messages.
void primerosValoresSucursales(const std::vector<QString>& agregadas) {
    const std::vector<std::pair<QString, Valor>> fijos{
        {u"asuntoemailpresu"_s, Valor(u"Presupuesto"_s)},
        {u"mensajepresu"_s, Valor(carta(u"Adjuntamos presupuesto solicitado."_s))},
        {u"asuntoemailinforme"_s, Valor(u"Informe"_s)},
        {u"mensajeinforme"_s, Valor(carta(u"Adjuntamos Informe."_s))},
    };
    const QStringList encabezados{u"encabezadoimagen"_s, u"encabezadogeneral"_s, u"encabezadopaciente"_s,
                                  u"encabezadoticket"_s};
    const auto agregada = [&agregadas](const QString& c) { return contiene(agregadas, c); };
    if (std::none_of(encabezados.begin(), encabezados.end(), agregada) &&
        std::none_of(fijos.begin(), fijos.end(), [&](const auto& f) { return agregada(f.first); }))
        return;
    Registros config(conexion2, u"SELECT * FROM [Config]"_s);
    config.moverUltimo();
    Registros sucursales(conexion2, u"SELECT * FROM [Sucursales] WHERE id = 1 or id = 2"_s);
    for (sucursales.moverPrimero(); !sucursales.fin(); sucursales.moverSiguiente()) {
        for (const QString& c : encabezados)
            if (agregada(c)) sucursales.asignar(c, config[c]);
        for (const auto& [columna, valor] : fijos)
            if (agregada(columna)) sucursales.asignar(columna, valor);
        sucursales.actualizar();
    }
    sucursales.cerrar();
    config.cerrar();
}

Etapa pagosTurnosOrdenesYSucursales() {
    const QString anulacion = u"'Se le avisa al paciente <paciente> que su turno del día <fecha> a la hora "
                              u"<hora> con el profesional "
                              u"<medico> a sido cancelado por que el médico no podrá atender ese día.'"_s;
    return {
        AgregarColumnas{u"Pacientes Pagos"_s,
                        {corto(u"modopagoorden"_s).sentencia(0), corto(u"sucursal"_s, 1).sentencia(0),
                         texto(u"numerofactura"_s, 20).sinMarcarCambio(),
                         texto(u"numerobono"_s, 20).sinMarcarCambio()}},
        AgregarColumnas{
            u"Agenda Turnos"_s,
            unidas({texto(u"llegadohora"_s, 5)},
                   sinMarcarCambio(
                       {corto(u"altapaciweb"_s).sentencia(0), booleano(u"confirmado"_s, false).sentencia(0),
                        corto(u"primeravez"_s).sentencia(0), booleano(u"faltoturno"_s, false).sentencia(0),
                        booleano(u"reingresar"_s, false).sentencia(0)}))},
        AgregarColumnas{u"Pacientes Ordenes"_s, {corto(u"sucursal"_s, 1).sentencia(0)}},
        AgregarColumnas{
            u"Sucursales"_s,
            unidas(unidas({texto(u"tituloweb"_s, 250), booleano(u"encabezadoimagen"_s, false),
                           memo(u"encabezadogeneral"_s), memo(u"encabezadopaciente"_s),
                           memo(u"encabezadoticket"_s)},
                          sinMarcarCambio({texto(u"asuntoemailpresu"_s, 100), memo(u"mensajepresu"_s),
                                           copiaDe(texto(u"asuntoemail2"_s, 100), u"asuntoemail"_s),
                                           copiaDe(memo(u"mensajeemail2"_s), u"mensajeemail"_s),
                                           copiaDe(memo(u"mensajerecordatorio2"_s), u"mensajerecordatorio"_s),
                                           copiaDe(memo(u"mensajeanular"_s), anulacion)})),
                   {texto(u"asuntoemailinforme"_s, 100), memo(u"mensajeinforme"_s)}),
            primerosValoresSucursales},
    };
}

// ---------------------------------------------------------------------------------------------

// Rows 6 to 10 start with only their number; any count other than five adds nothing.
void sucursalesSeisADiez() {
    if (cantidadFilas(u"Sucursales"_s) != 5) return;
    esquemacambiado = 1;
    for (int id = 6; id <= 10; ++id)
        conexion2.ejecutar(u"INSERT INTO [Sucursales] (id) VALUES (%1)"_s.arg(id));
}

Etapa anunciadorYColumnasPosteriores() {
    return {
        CrearTablas{{TablaNueva{
            u"Rezozozadu"_s,
            {identidad(), entero(u"idturno"_s), corto(u"sucursal"_s), corto(u"sonar"_s)},
            {}}.sinMarcarCambio()}},
        AgregarColumnas{u"Pacientes Sesiones"_s, sinMarcarCambio({simple(u"honorarioextras"_s).sentencia(0),
                                                                  fecha(u"honorariofechas"_s)})},
        AgregarColumnas{u"Pacientes Control Materno"_s,
                        sinMarcarCambio({texto(u"prurito"_s, 20), corto(u"latidosfetales"_s).sentencia(0),
                                         simple(u"fr"_s).sentencia(0), simple(u"pulso"_s).sentencia(0),
                                         simple(u"temperatura"_s).sentencia(0)})},
        AgregarColumnas{u"Pacientes Estudios Imagenes"_s,
                        sinMarcarCambio({fecha(u"fecha"_s), texto(u"archivo"_s, 100).familia(2, 5)})},
        AgregarColumnas{u"Lista Motivos Consulta"_s,
                        {simple(u"importemotivo"_s).sentencia(0), simple(u"honormotivo"_s).sentencia(0)}},
        Accion{sucursalesSeisADiez},
        ensancharSiMide(u"Lista Doctores"_s, u"consultorio"_s, 20, 30).sinMarcarCambio(),
        AgregarColumnas{u"Plantillas Consulta"_s, {memo(u"plantillaobser"_s)}},
        AgregarColumnas{u"Agenda Turnos Horarios"_s,
                        {corto(u"diarojoparasobreturnoscompleto"_s).sentencia(0).sinMarcarCambio()}},
        AgregarColumnas{u"Consultas"_s, {entero(u"idordenconsulta"_s).sentencia(0).sinMarcarCambio()}},
    };
}

} // namespace

const std::vector<Etapa>& etapasPaso5() {
    static const std::vector<Etapa> etapas{cirugiasClaveYCaja(),
                                           textosLargosAjustesYPacientes(),
                                           excepcionesGastosYDerechos(),
                                           presupuestosYDocumentos(),
                                           columnasDeUsuarios(),
                                           pagosTurnosOrdenesYSucursales(),
                                           anunciadorYColumnasPosteriores()};
    return etapas;
}

} // namespace schema
