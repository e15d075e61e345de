#include "schema/sqlserver/acciones_sqlserver.h"
#include "schema/sqlserver/motor_sqlserver.h"

// The changes of each table in the order they run, and the run order that interleaves them.
namespace schema::sqlserver {

using namespace Qt::StringLiterals;

namespace {

const QString kBit = u"BIT"_s, kCorto = u"SMALLINT"_s, kEntero = u"INT"_s, kReal = u"REAL"_s,
              kFecha = u"DATETIME"_s, kTextoLargo = u"NTEXT"_s;

QString nvarchar(int ancho) {
    return u"NVARCHAR(%1)"_s.arg(ancho);
}

// The old weekly schedule: a weekday, a half of the day, its start or its end.
std::vector<Cambio> horarioAntiguo() {
    std::vector<Cambio> cambios;
    for (const char* dia : {"Do", "Lu", "Ma", "Mi", "Ju", "Vi", "Sa"})
        for (const char* mitad : {"MaDesde", "MaHasta", "TaDesde", "TaHasta"})
            cambios.push_back(eliminar(QLatin1String(dia) + QLatin1String(mitad)));
    return cambios;
}

std::vector<Cambio> unidas(std::vector<Cambio> a, const std::vector<Cambio>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Cambio> listaDoctores() {
    const auto permiso = [](const char* columna, int valor) {
        return agregarConValor(QLatin1String(columna), kBit, valor).conAviso();
    };
    std::vector<Cambio> cambios = {
        permiso("moduloweb", 0),
        permiso("accesoplantillaturnos", 1),
        permiso("accesouti", 1),
        permiso("accesopagosagregar", 1),
        permiso("accesopagosmodificar", 1),
        permiso("accesopagoseliminar", 1),
        permiso("accesopagoscoberturas", 1),
        permiso("accesochat", 1),
        permiso("accesoarchivos", 1),
        permiso("accesoordenesagregar", 1),
        permiso("accesoordenesmodificar", 1),
        permiso("accesoordeneseliminar", 1),
        permiso("accesoordeneshonorarios", 1),
        permiso("bloquearmisconsultas", 0),
        permiso("ocultartelemail", 0),
        permiso("accesomodificarcaja", 1),
        permiso("accesoverotrasagendas", 1),
        permiso("solopredefinido", 0),
        permiso("accesohistoconsul", 0),
        agregarConValor(u"aplicaracaja"_s, kCorto, 0).conAviso(),
    };
    for (int i = 1; i <= 10; ++i)
        cambios.push_back(
            agregarSiFalta(u"accesodirecto"_s + QString::number(i).rightJustified(2, u'0'), kCorto, u"0"_s));
    cambios = unidas(cambios, horarioAntiguo());
    cambios.push_back(eliminarConDefecto(u"Durtur"_s, u"durtur"_s));
    for (const char* columna :
         {"durtur2", "durtur3", "durtur4", "durtur5", "durtur6", "durtur7", "cantidadsobreturnos",
          "agendafull", "Encabezado", "margensup", "margenizq", "agendarmotivo"})
        cambios.push_back(eliminarConDefecto(QLatin1String(columna)));
    cambios = unidas(cambios, {
                                  permiso("accesoutiimportes", 1),
                                  permiso("accesohc", 1),
                                  permiso("accesoagregarhc", 1),
                                  permiso("accesomodificarhc", 1),
                                  permiso("turnosweb", 0),
                                  agregarConValor(u"sucursal1"_s, kCorto, 1),
                              });
    for (int i = 2; i <= 5; ++i)
        cambios.push_back(agregarConValor(u"sucursal%1"_s.arg(i), kCorto, 0));
    cambios = unidas(cambios, {
                                  agregarConValor(u"idespecialidad"_s, kCorto, 0).conAviso(),
                                  permiso("accesorecordatorioturnos", 0),
                                  agregarConValor(u"medicoconvenio"_s, kCorto, 0).conAviso(),
                                  permiso("accesoeliminaritems", 1),
                                  // A stored password is a salted hash, wider than the old 30.
                                  agregar(u"claveusuario"_s, nvarchar(255)),
                                  ensanchar(u"claveusuario"_s, 255),
                                  agregar(u"consultorio"_s, nvarchar(30)).conAviso(),
                                  permiso("accesolistasesiones", 1),
                                  permiso("accesosesioneshonorarios", 1),
                                  permiso("accesoagendatelefonica", 1),
                                  agregar(u"detalleonline"_s, nvarchar(250)).conAviso(),
                                  agregarConValor(u"fijohonor"_s, kReal, 0).conAviso(),
                                  agregarConValor(u"porcenhonor"_s, kReal, 0).conAviso(),
                                  permiso("accesoatenderturno", 1),
                                  permiso("accesoagregarcaja", 1),
                                  agregarConValor(u"superusuario"_s, kCorto, 0),
                              });
    for (int i = 6; i <= 10; ++i)
        cambios.push_back(agregarConValor(u"sucursal%1"_s.arg(i), kCorto, 0));
    return unidas(cambios, {
                               permiso("accesoasignarsobreturnos", 1),
                               ensanchar(u"consultorio"_s, 30),
                               agregar(u"dnimedico"_s, nvarchar(20)).conAviso(),
                               permiso("accesonomenprecios", 1),
                               agregarConValor(u"verturnoslibresonline"_s, kCorto, 1).conAviso(),
                           });
}

std::vector<Cambio> config() {
    const auto ajuste = [](const char* columna, const QString& tipo, int valor) {
        return agregarConValor(QLatin1String(columna), tipo, valor).conAviso();
    };
    std::vector<Cambio> cambios = {
        ajuste("unidadtalla", kCorto, 0),
        ajuste("imprimirturnostel", kCorto, 0),
        ajuste("imprimirturnosdomi", kCorto, 0),
        agregar(u"impresoraticket"_s, nvarchar(250)).conAviso(),
        agregar(u"encabezadoticket"_s, kTextoLargo, {},
                u"'DEFINA EL ENCABEZADO DEL TICKET DESDE LA VENTANA CONFIGURACION\r\n\r\n'"_s)
            .conAviso(),
        agregarConValor(u"forzarguion"_s, kCorto, 0),
        agregarConValor(u"forzarnopuntos"_s, kCorto, 0),
        agregarConValor(u"nomodificarhc"_s, kBit, 0),
        ajuste("atenderconsesiones", kCorto, 0),
        ajuste("llegosolosecretarias", kCorto, 0),
        ajuste("nomostrarsaldos", kCorto, 0),
        agregar(u"titulomatricula"_s, nvarchar(20), {}, u"'Matrícula'"_s).conAviso(),
    };
    cambios = unidas(cambios, horarioAntiguo());
    cambios.push_back(eliminarConDefecto(u"Durtur"_s));
    for (int i = 2; i <= 7; ++i)
        cambios.push_back(eliminarConDefecto(u"Durtur%1"_s.arg(i)));
    return unidas(cambios, {
                               eliminarConDefecto(u"cantidadsobreturnos"_s),
                               eliminarConDefecto(u"agendafull"_s),
                               // The e-mail and WhatsApp settings, once the branches hold them.
                               eliminar(u"codigoarea"_s),
                               eliminar(u"mensajerecordatorio"_s),
                               eliminar(u"servidoremail"_s),
                               eliminar(u"puertoemail"_s),
                               eliminarConDefecto(u"sslemail"_s),
                               eliminarConDefecto(u"autenticaremail"_s),
                               eliminar(u"usuarioemail"_s),
                               eliminar(u"passwordemail"_s),
                               eliminar(u"asuntoemail"_s),
                               eliminar(u"mensajeemail"_s),
                               agregarConValor(u"forzarsucursalcaja"_s, kBit, 0),
                               agregarConValor(u"ExaFisiHC"_s, kCorto, 0),
                               ajuste("altapaciweb", kCorto, 0),
                               ajuste("controlausencias", kCorto, 0),
                               ajuste("controldias", kCorto, 0),
                               ajuste("autoconfirwhatsapp", kCorto, 0),
                               ajuste("valoresdefecto", kCorto, 1),
                               ajuste("honorcalcu", kCorto, 1),
                               ajuste("noborraratendidos", kCorto, 0),
                               ajuste("atenderconhc", kCorto, 0),
                               agregarConValor(u"recargocredito"_s, kReal, 0),
                               agregarConValor(u"recargodebito"_s, kReal, 0),
                               agregarConValor(u"recargomercadopago"_s, kReal, 0),
                               ajuste("calcuhonorsolocaja", kCorto, 1),
                               ajuste("indicarcobercaja", kCorto, 0),
                           });
}

QString lineas(const QStringList& texto) {
    return u'\'' + texto.join(u"\r\n"_s) + u'\'';
}

std::vector<Cambio> sucursales() {
    const auto encabezado = [](const char* columna, const QString& tipo, const QString& defecto) {
        return agregar(QLatin1String(columna), tipo, defecto,
                       u"(SELECT %1 FROM Config)"_s.arg(QLatin1String(columna)))
            .enFilasUnaYDos()
            .conAviso();
    };
    const auto propio = [](const char* columna, const QString& tipo, const char* origen) {
        return agregar(QLatin1String(columna), tipo, {}, QLatin1String(origen));
    };
    return {
        agregar(u"tituloweb"_s, nvarchar(250)),
        encabezado("encabezadoimagen", kBit, u"0"_s),
        encabezado("encabezadogeneral", kTextoLargo, {}),
        encabezado("encabezadopaciente", kTextoLargo, {}),
        encabezado("encabezadoticket", kTextoLargo, {}),
        agregar(u"asuntoemailpresu"_s, nvarchar(100), {}, u"'Presupuesto'"_s).enFilasUnaYDos(),
        agregar(u"mensajepresu"_s, kTextoLargo, {},
                lineas({u"Hola,"_s, {}, u"Adjuntamos presupuesto solicitado."_s, {}, u"Saludos."_s}))
            .enFilasUnaYDos(),
        propio("asuntoemail2", nvarchar(100), "asuntoemail"),
        propio("mensajeemail2", kTextoLargo, "mensajeemail"),
        propio("mensajerecordatorio2", kTextoLargo, "mensajerecordatorio"),
        agregar(u"mensajeanular"_s, kTextoLargo, {},
                u"'Se le avisa al paciente <paciente> que su turno del día <fecha> a la hora <hora> con el "
                u"profesional <medico> a sido cancelado por que el médico no podrá atender ese día.'"_s),
        agregar(u"asuntoemailinforme"_s, nvarchar(100), {}, u"'Informe'"_s).enFilasUnaYDos().conAviso(),
        agregar(u"mensajeinforme"_s, kTextoLargo, {},
                lineas({u"Hola,"_s, {}, u"Adjuntamos informe."_s, {}, u"Saludos."_s}))
            .enFilasUnaYDos()
            .conAviso(),
    };
}

std::vector<Cambio> columnasCero(const QString& tipo, std::initializer_list<const char*> columnas) {
    std::vector<Cambio> cambios;
    for (const char* columna : columnas)
        cambios.push_back(agregarConValor(QLatin1String(columna), tipo, 0));
    return cambios;
}

std::vector<Cambio> caja() {
    return {
        agregar(u"codigopago"_s, nvarchar(15)),
        ensanchar(u"codigopago"_s, 15),
        agregarConValor(u"usuariocobra"_s, kEntero, 0),
        agregar(u"sucursal"_s, kEntero, u"1"_s, u"0"_s),
        agregarConValor(u"turnocaja"_s, kEntero, 0),
        agregarConValor(u"deagendaturno"_s, kCorto, 0),
        agregarConValor(u"idcoberturacaja"_s, kEntero, 0),
        agregarConValor(u"importecobertura"_s, kReal, 0),
        agregarConValor(u"porcenhonorcaja"_s, kReal, 0),
        agregarConValor(u"fijohonorcaja"_s, kReal, 0),
        agregarConValor(u"modicaja"_s, kCorto, 0),
        agregar(u"historialmodicaja"_s, nvarchar(250)),
        agregarConValor(u"importe2"_s, kReal, 0),
        agregarConValor(u"modopago2"_s, kCorto, -1),
    };
}

std::vector<Cambio> presupuestos() {
    Cambio vinculo = agregar(u"idpresupuesto"_s, kEntero, u"0"_s);
    vinculo.migracion = vincularPresupuestos;
    return {
        agregarConValor(u"idplan"_s, kEntero, 0),  agregarConValor(u"pagaiva"_s, kCorto, 0),         vinculo,
        agregarConValor(u"cantidad"_s, kCorto, 0), agregar(u"practica"_s, nvarchar(250)).conAviso(),
    };
}

std::vector<Cambio> presupuestosGeneral() {
    return {
        agregar(u"Apellido"_s, nvarchar(30)).conAviso(),   agregar(u"Nombres"_s, nvarchar(30)).conAviso(),
        agregar(u"DNI"_s, nvarchar(15)).conAviso(),        agregar(u"Tel"_s, nvarchar(30)).conAviso(),
        agregar(u"TelCelular"_s, nvarchar(30)).conAviso(), agregar(u"Domicilio"_s, nvarchar(250)).conAviso(),
        agregarConValor(u"idcobertura"_s, kEntero, 0),     agregarConValor(u"idplan"_s, kEntero, 0),
        agregarConValor(u"pagaiva"_s, kCorto, 0),          agregar(u"email"_s, nvarchar(100)),
    };
}

const QString kIdentidad = u"id INT IDENTITY(1,1) PRIMARY KEY, "_s;

std::vector<ListaCambios> armarListas() {
    const QString archivo = nvarchar(100);
    return {
        {u"Lista Doctores"_s, listaDoctores()},
        {u"Config"_s, config()},
        {u"Sucursales"_s, sucursales()},
        {u"Agenda Turnos"_s,
         unidas({agregarSiFalta(u"llegadohora"_s, nvarchar(5)), agregarConValor(u"altapaciweb"_s, kCorto, 0),
                 agregarConValor(u"confirmado"_s, kBit, 0), agregarConValor(u"primeravez"_s, kCorto, 0)},
                columnasCero(kBit, {"faltoturno", "reingresar"}))},
        {u"Agenda Turnos Horarios"_s, columnasCero(kCorto, {"diarojoparasobreturnoscompleto"})},
        {u"Pacientes"_s,
         unidas(
             {agregar(u"antecedenteshc"_s, kTextoLargo), agregarConValor(u"idplan"_s, kEntero, 0)},
             columnasCero(kCorto, {"pagaiva", "convenio", "altapaciweb", "identidadgen", "orientacionsex"}))},
        {u"Consultas"_s,
         {agregarSiFalta(u"detallediagnos"_s, u"nvarchar(250)"_s),
          agregarSiFalta(u"detalletrata"_s, u"nvarchar(250)"_s),
          agregarSiFalta(u"detalleestusoli"_s, u"nvarchar(250)"_s),
          agregarSiFalta(u"detalleestureali"_s, u"nvarchar(250)"_s), aTextoLargo(u"detallediagnos"_s),
          aTextoLargo(u"detalletrata"_s), aTextoLargo(u"detalleestusoli"_s),
          aTextoLargo(u"detalleestureali"_s), aTextoLargo(u"detallemotivo"_s),
          agregarConValor(u"idordenconsulta"_s, kEntero, 0)}},
        {u"Consulta Exa - Fisico General"_s,
         columnasCero(kReal, {"pericefa", "pericintu", "porcengrasa", "porcensaturacion"})},
        {u"Pacientes Estudios"_s,
         {aTextoLargo(u"Resultado"_s), aTextoLargo(u"Conclusion"_s), aTextoLargo(u"Observaciones"_s)}},
        {u"Pacientes Embarazos"_s,
         {aTextoLargo(u"detaanteper"_s), aTextoLargo(u"detaantefami"_s), aTextoLargo(u"detaanteobste"_s)}},
        {u"Pacientes Control Materno"_s,
         unidas({agregarConValor(u"latidosfetales"_s, kCorto, 0), aTextoLargo(u"Observaciones"_s)},
                columnasCero(kReal, {"fr", "pulso", "temperatura"}))},
        {u"Pacientes Control Feto"_s, {aTextoLargo(u"Observaciones"_s)}},
        {u"Lista Motivos Consulta"_s, columnasCero(kReal, {"importemotivo", "honormotivo"})},
        {u"Pacientes Ordenes"_s,
         {agregarConValor(u"cerrada"_s, kCorto, 0), agregarConValor(u"liquidada"_s, kBit, 0),
          agregarConValor(u"honorarioextra"_s, kReal, 0), agregar(u"honorariofecha"_s, kFecha),
          agregarConValor(u"idplan"_s, kEntero, 0), agregar(u"sucursal"_s, kCorto, u"1"_s, u"0"_s)}},
        {u"Pacientes Pagos"_s,
         {agregarConValor(u"modopagoorden"_s, kCorto, 0), agregar(u"sucursal"_s, kCorto, u"1"_s, u"0"_s),
          agregar(u"numerofactura"_s, nvarchar(30)), agregar(u"numerobono"_s, nvarchar(30))}},
        {u"Pacientes Sesiones"_s,
         {agregarConValor(u"honorarioextras"_s, kReal, 0), agregar(u"honorariofechas"_s, kFecha)}},
        {u"Caja"_s, caja()},
        {u"Pacientes Presupuestos"_s, presupuestos()},
        {u"Pacientes Presupuestos General"_s, presupuestosGeneral()},
        {u"Lista Precios"_s, columnasCero(kEntero, {"idplan"})},
        {u"Lista Coberturas"_s, {agregar(u"plancober"_s, nvarchar(20))}},
        {u"Pacientes Estudios Imagenes"_s,
         {agregar(u"fecha"_s, kFecha), agregar(u"archivo2"_s, archivo), agregar(u"archivo3"_s, archivo),
          agregar(u"archivo4"_s, archivo), agregar(u"archivo5"_s, archivo)}},
        {u"Imprimir"_s,
         {agregar(u"firmadigital"_s, u"IMAGE NULL"_s).conAviso(),
          agregar(u"foto2"_s, u"IMAGE NULL"_s).conAviso()}},
        {u"Imprimir2"_s,
         {agregarSiFalta(u"imprimemo"_s, kTextoLargo), agregarSiFalta(u"imprinume10"_s, kReal, u"0"_s),
          agregarSiFalta(u"imprinume11"_s, kReal, u"0"_s), agregarSiFalta(u"imprinume12"_s, kReal, u"0"_s),
          agregarSiFalta(u"imprinume13"_s, kReal, u"0"_s), agregarSiFalta(u"imprinume14"_s, kReal, u"0"_s),
          agregarSiFalta(u"imprinume15"_s, kReal, u"0"_s)}},
        {u"Certificados Historial"_s,
         {agregarConValor(u"nropaci"_s, kEntero, 0), agregarConValor(u"idcertifi"_s, kEntero, 0),
          agregarSiFalta(u"archivo"_s, archivo), agregar(u"archivo2"_s, archivo),
          agregar(u"archivo3"_s, archivo), agregar(u"archivo4"_s, archivo)}},
        {u"Plantillas Consulta"_s,
         {agregarSiFalta(u"plantillahc"_s, kTextoLargo), agregarSiFalta(u"plantillaobser"_s, kTextoLargo)}},
        // The new tables: each with its indexes in one statement, so an existing one is never touched.
        {u"Camas"_s,
         {crear(u"Camas"_s, kIdentidad + u"nombre NVARCHAR(30) NOT NULL, ubicacion NVARCHAR(100), "
                                         u"inhabilitada SMALLINT DEFAULT 0"_s)}},
        {u"CamasPacientes"_s,
         {crear(u"CamasPacientes"_s,
                kIdentidad + u"idcama INT, nropaci INT, fechaingreso DATETIME, fechaegreso DATETIME, "
                             u"observaciones NTEXT"_s,
                {u"idcama"_s, u"nropaci"_s})}},
        {u"CamasInsumos"_s,
         {crear(u"CamasInsumos"_s,
                kIdentidad + u"fecha DATETIME, idcamapaci INT, tipoinsumo SMALLINT, detalle NVARCHAR(250), "
                             u"idinsumo INT, cantidad REAL, precio REAL"_s,
                {u"idcamapaci"_s, u"idinsumo"_s})}},
        {u"CamasGastos"_s,
         {crear(u"CamasGastos"_s,
                kIdentidad +
                    u"fecha DATETIME, idcamapaci INT, detalle NVARCHAR(250), cantidad REAL, precio REAL"_s,
                {u"idcamapaci"_s})}},
        {u"Lista Planes"_s,
         {crear(u"Lista Planes"_s,
                kIdentidad + u"idcobertura INT DEFAULT 0, nombre NVARCHAR(20) NOT NULL"_s)}},
        {u"ExceptoConsultas"_s,
         {crear(u"ExceptoConsultas"_s,
                kIdentidad + u"iddoctor INT DEFAULT 0, iddoctorexcepto INT DEFAULT 0"_s)}},
        {u"Rezozozadu"_s,
         {crear(u"Rezozozadu"_s,
                kIdentidad +
                    u"idturno INT DEFAULT 0, sucursal SMALLINT DEFAULT 0, sonar SMALLINT DEFAULT 0"_s)}},
        // The surgeries window needs the table on the server too.
        {u"Pacientes Cirugias"_s,
         {crear(u"Pacientes Cirugias"_s,
                kIdentidad + u"NroPaci INT DEFAULT 0, fecha DATETIME, diasingreso NVARCHAR(5), cirugia "
                             u"NVARCHAR(100), anestesia NVARCHAR(50), lugar NVARCHAR(50), anestesiologo "
                             u"NVARCHAR(50), diagpreoperatorio NVARCHAR(250), diaghistopatologico "
                             u"NVARCHAR(250), observaciones NTEXT"_s,
                {u"NroPaci"_s})}},
    };
}

} // namespace

const std::vector<ListaCambios>& listasCambios() {
    static const std::vector<ListaCambios> listas = armarListas();
    return listas;
}

const std::vector<Tramo>& ordenEjecucion() {
    static const std::vector<Tramo> orden = {
        // 1. First series of additions.
        {u"Lista Doctores"_s, 3},
        {u"Pacientes Ordenes"_s, 1},
        {u"Caja"_s, 1},
        {u"Consulta Exa - Fisico General"_s, 1},
        {u"Config"_s, 3},
        {u"Lista Doctores"_s, 6},
        {u"Pacientes"_s, 1},
        {u"Pacientes Control Materno"_s, 1},
        {u"Pacientes Ordenes"_s, 3},
        {u"Lista Doctores"_s, 4},
        {u"Config"_s, 2},
        {u"Lista Doctores"_s, 1},
        {u"Config"_s, 2},
        {u"Lista Coberturas"_s, 1},
        {u"Config"_s, 1},
        {u"Lista Precios"_s, 1},
        {u"Pacientes Ordenes"_s, 1},
        {u"Pacientes"_s, 1},
        {u"Pacientes Presupuestos"_s, 1},
        {u"Lista Doctores"_s, 1},
        {u"Pacientes"_s, 1},
        {u"Pacientes Presupuestos"_s, 1},
        {u"Lista Doctores"_s, 1},
        {u"Config"_s, 3},
        {u"Imprimir"_s, 2},
        {u"Lista Doctores"_s, 2},
        {u"Config"_s, 1},
        {u"Consulta Exa - Fisico General"_s, 3},
        {u"Lista Doctores"_s, 2},
        // 2. Consultation and study texts.
        {u"Consultas"_s, 9},
        {u"Pacientes Estudios"_s, 3},
        {u"Caja"_s, 1},
        // 3. to 5. Shortcuts; the old schedule columns of the users and of the settings.
        {u"Lista Doctores"_s, 10},
        {u"Lista Doctores"_s, 41},
        {u"Config"_s, 37},
        // 6. New tables.
        {u"Camas"_s, 1},
        {u"CamasPacientes"_s, 1},
        {u"CamasInsumos"_s, 1},
        {u"CamasGastos"_s, 1},
        {u"Lista Planes"_s, 1},
        // 7.
        {u"Agenda Turnos"_s, 1},
        {u"Plantillas Consulta"_s, 1},
        {u"Imprimir2"_s, 1},
        {u"Caja"_s, 1},
        {u"Certificados Historial"_s, 3},
        // 8. The branches, then the settings that moved into them.
        {u"Config"_s, 10, crearSucursales},
        // 9.
        {u"Lista Doctores"_s, 4},
        {u"Caja"_s, 1},
        {u"Config"_s, 1},
        {u"Pacientes Embarazos"_s, 3},
        {u"Pacientes Control Materno"_s, 1},
        {u"Pacientes Control Feto"_s, 1},
        {u"Config"_s, 1},
        {u"Pacientes"_s, 1},
        // 10.
        {u"ExceptoConsultas"_s, 1},
        // 11. Second series of additions.
        {u"Pacientes Presupuestos General"_s, 9},
        {u"Pacientes Presupuestos"_s, 3},
        {u"Lista Doctores"_s, 1},
        {u"Pacientes Pagos"_s, 1},
        {u"Lista Doctores"_s, 5},
        {u"Config"_s, 1},
        {u"Pacientes"_s, 1},
        {u"Agenda Turnos"_s, 1},
        {u"Pacientes Ordenes"_s, 1},
        {u"Pacientes Pagos"_s, 1},
        {u"Sucursales"_s, 5},
        {u"Lista Doctores"_s, 3},
        {u"Pacientes Presupuestos General"_s, 1},
        {u"Sucursales"_s, 5},
        {u"Lista Doctores"_s, 1},
        {u"Config"_s, 2},
        {u"Agenda Turnos"_s, 1},
        // 12. The call queue; the surgeries table and the users' password column.
        {u"Rezozozadu"_s, 1},
        {u"Pacientes Cirugias"_s, 1},
        {u"Lista Doctores"_s, 2},
        // 13. Third series of additions.
        {u"Lista Doctores"_s, 1},
        {u"Pacientes Sesiones"_s, 2},
        {u"Lista Doctores"_s, 2},
        {u"Config"_s, 1},
        {u"Pacientes Control Materno"_s, 3},
        {u"Config"_s, 1},
        {u"Agenda Turnos"_s, 1},
        {u"Caja"_s, 1},
        {u"Sucursales"_s, 1},
        {u"Lista Doctores"_s, 1},
        {u"Agenda Turnos"_s, 2},
        {u"Lista Doctores"_s, 3},
        {u"Config"_s, 1},
        {u"Pacientes"_s, 2},
        {u"Pacientes Estudios Imagenes"_s, 1},
        {u"Caja"_s, 1},
        {u"Config"_s, 2},
        {u"Lista Motivos Consulta"_s, 1},
        {u"Lista Doctores"_s, 3},
        {u"Config"_s, 3},
        {u"Caja"_s, 4},
        {u"Config"_s, 1},
        // 14. Branches 6 to 10.
        {{}, 0, crecerSucursales},
        // 15. Fourth series.
        {u"Lista Doctores"_s, 5},
        {u"Caja"_s, 2},
        {u"Lista Doctores"_s, 1},
        {u"Config"_s, 1},
        {u"Caja"_s, 2},
        {u"Pacientes Estudios Imagenes"_s, 4},
        {u"Certificados Historial"_s, 2},
        {u"Sucursales"_s, 2},
        {u"Lista Doctores"_s, 1},
        {u"Lista Doctores"_s, 1},
        {u"Plantillas Consulta"_s, 1},
        {u"Lista Doctores"_s, 1},
        {u"Agenda Turnos Horarios"_s, 1},
        {u"Lista Doctores"_s, 1},
        {u"Certificados Historial"_s, 1},
        {u"Lista Motivos Consulta"_s, 1},
        {u"Pacientes Pagos"_s, 2},
        {u"Consultas"_s, 1},
        {u"Imprimir2"_s, 6},
    };
    return orden;
}

} // namespace schema::sqlserver
