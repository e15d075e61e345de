// Step 3: order, payment and insurer columns, the practice catalogue, referrers and price list,
// vital signs and the access log, settings, issued documents, pregnancy, session, template, print,
// appointment and patient columns, and the schedule templates that take the users' weekly
// schedules out of `Lista Doctores`.

#include "platform/db/registros.h"
#include "schema/jet/actualizacion_jet.h"
#include "schema/jet/etapas_jet.h"

#include <QDate>
#include <algorithm>
#include <set>

namespace schema {

namespace {

using namespace Qt::StringLiterals;
using platform::db::Registros;

Etapa ordenesYPagos() {
    return {
        AgregarColumnas{u"Pacientes Ordenes"_s,
                        {simple(u"costo_os"_s).sentencia(0), texto(u"estado"_s, 1).sentencia(u"'A'"_s),
                         texto(u"estado_os"_s, 1).sentencia(u"'A'"_s), entero(u"idpractica"_s).sentencia(0),
                         entero(u"idderivado"_s).sentencia(0), fecha(u"fechaderivacion"_s),
                         fecha(u"fechaautorizacion"_s), entero(u"idusuariocarga"_s).sentencia(0),
                         entero(u"sesionesreali"_s).sentencia(0), texto(u"diente"_s, 2),
                         texto(u"cara"_s, 5)}},
        AgregarColumnas{u"Pacientes Pagos"_s, {texto(u"quien"_s, 1).sentencia(u"'P'"_s)}},
    };
}

Etapa preciosYCoberturas() {
    return {
        CrearTablas{{
            {u"Lista Nomenclador"_s,
             {identidad(), texto(u"codigo"_s, 15).indexada(), texto(u"nombre"_s, 150)},
             {}},
            {u"Lista Derivadores"_s, {identidad(), corto(u"prioridad"_s), texto(u"nombre"_s, 50)}, {}},
            {u"Lista Precios"_s,
             {identidad(), entero(u"idobrasocial"_s).indexada(), entero(u"idpractica"_s).indexada(),
              doble(u"costopaciente"_s), doble(u"costocobertura"_s), booleano(u"usarporcentaje"_s, false),
              doble(u"costoporcentaje"_s), doble(u"cobradr"_s)},
             {}},
        }},
        AgregarColumnas{u"Lista Coberturas"_s,
                        {doble(u"Porcentaje_Cobertura"_s).cadaFila(0), texto(u"plancober"_s, 20)}},
    };
}

Etapa signosHistorialYEmbarazos() {
    std::vector<Columna> signos;
    for (const char16_t* n : {u"sistolica", u"diastolica", u"fr", u"pulso", u"temperatura", u"glucosa",
                              u"pericintu", u"porcengrasa", u"porcensaturacion"})
        signos.push_back(simple(QString::fromUtf16(n)).sentencia(0));
    return {
        AgregarColumnas{u"Consulta Exa - Fisico General"_s, signos},
        CrearTablas{{{u"Historial"_s,
                      {identidad(), fecha(u"fecha"_s), entero(u"idusuario"_s), entero(u"iddoctor"_s),
                       texto(u"equipo"_s, 100), texto(u"ventana"_s, 100), texto(u"accion"_s, 250)},
                      {}}}},
        AgregarColumnas{u"Pacientes Embarazos"_s, {memo(u"observaciones"_s)}},
    };
}

// A SMALLINT setting that starts at 0.
Columna ajuste(const char16_t* nombre) {
    return corto(QString::fromUtf16(nombre)).sentencia(0);
}

Etapa ajustesConfig() {
    return {AgregarColumnas{
        u"Config"_s,
        {ajuste(u"forzarguardarpaci"),
         ajuste(u"forzarguion"),
         ajuste(u"forzarnopuntos"),
         ajuste(u"tipoformunewpaci"),
         ajuste(u"forzarcantidadsesiones"),
         ajuste(u"forzarpractica"),
         ajuste(u"forzarderivador"),
         ajuste(u"forzarusuario"),
         ajuste(u"forzarusuarioclave"),
         ajuste(u"tipohojarecibo"),
         ajuste(u"forzarmotivo"),
         ajuste(u"pagocaja"),
         ajuste(u"versaldoanioactual"),
         corto(u"sumfpp"_s).sentencia(280), // days from the last period to the expected delivery
         ajuste(u"bloquearcostos"),
         texto(u"versionprograma"_s, 12),
         booleano(u"encabezadoimagen"_s, false).sentencia(0),
         ajuste(u"primerdiaagendaturnos"),
         ajuste(u"imprimirturnos"),
         ajuste(u"imprimirturnostel"),
         ajuste(u"nuidhc"),
         booleano(u"selecusuario"_s, false).sentencia(0),
         booleano(u"actualizarstock"_s, false).sentencia(0),
         ajuste(u"forzarnumeorden"),
         texto(u"reemplazoid"_s, 25),
         texto(u"prefijohc"_s, 5),
         texto(u"numerohc"_s, 10),
         ajuste(u"unidadtalla"),
         ajuste(u"atenderconsesiones"),
         ajuste(u"nomostrarsaldos"),
         texto(u"titulomatricula"_s, 20).sentencia(u"'Matrícula'"_s),
         ajuste(u"llegosolosecretarias"),
         corto(u"valoresdefecto"_s, 1).sentencia(1),
         corto(u"honorcalcu"_s, 1).sentencia(1),
         ajuste(u"noborraratendidos"),
         ajuste(u"atenderconhc")}}};
}

Etapa certificadosEmitidos() {
    return {
        AgregarColumnas{u"Pacientes Ordenes"_s, {fecha(u"fechaentrega"_s)}},
        CrearTablas{{{u"Certificados Historial"_s,
                      {identidad(), fecha(u"fecha"_s), texto(u"titulo"_s, 100), memo(u"encabezado"_s),
                       memo(u"contenido"_s)},
                      {}}}},
    };
}

Etapa embarazosSesionesYPlantillas() {
    return {
        AgregarColumnas{u"Pacientes Embarazos Finalizados"_s,
                        {simple(u"talla"_s).sentencia(0), simple(u"percef"_s).sentencia(0)}},
        AgregarColumnas{u"Pacientes Sesiones"_s, {booleano(u"liquidadas"_s, false).sentencia(0)}},
        AgregarColumnas{u"Pacientes Sesiones"_s, {booleano(u"autorizadafuerafecha"_s, false).sentencia(0)}},
        AgregarColumnas{u"Pacientes Pagos"_s, {corto(u"libros"_s).sentencia(0)}},
        AgregarColumnas{u"Plantillas Consulta"_s, {identidad(), memo(u"plantillahc"_s)}},
    };
}

Etapa impresion() {
    return {
        AgregarColumnas{u"Imprimir"_s,
                        {imagen(u"imagenenca"_s), imagen(u"firmadigital"_s), imagen(u"foto2"_s)}},
        AgregarColumnas{u"Imprimir2"_s, {doble(u"imprinume"_s).familia(1, 15), memo(u"imprimemo"_s)}},
    };
}

Etapa turnosPacientesYOrdenes() {
    return {
        AgregarColumnas{u"Agenda Turnos"_s, {entero(u"idcaja"_s).sentencia(0)}},
        AgregarColumnas{u"Agenda Turnos"_s,
                        {texto(u"observacionestur"_s, 250), texto(u"usuarioasigtur"_s, 50)}},
        // -1 is what the patient windows store for no second coverage; new rows default to 0.
        AgregarColumnas{u"Pacientes"_s,
                        {entero(u"idcobertura2"_s).indexada().sentencia(-1), texto(u"nuafiliado2"_s, 30)}},
        AgregarColumnas{u"Pacientes Ordenes"_s, {texto(u"nusiniestro"_s, 30)}},
    };
}

// ---------------------------------------------------------------------------------------------
// Schedule templates.

const QString kListaDoctores = u"Lista Doctores"_s;
const QString kHorarios = u"Agenda Turnos Horarios"_s;

// Sunday to Saturday; each day a morning and an afternoon window, opened and closed.
std::vector<QString> columnasVentana() {
    std::vector<QString> nombres;
    for (const char16_t* dia : {u"Do", u"Lu", u"Ma", u"Mi", u"Ju", u"Vi", u"Sa"})
        for (const char16_t* ventana : {u"MaDesde", u"MaHasta", u"TaDesde", u"TaHasta"})
            nombres.push_back(QString::fromUtf16(dia) + QString::fromUtf16(ventana));
    return nombres;
}

// The old schedule of `Lista Doctores`: windows, slot lengths and the daily over-booking limit.
std::vector<QString> columnasHorarioViejo() {
    std::vector<QString> nombres = columnasVentana();
    nombres.push_back(u"Durtur"_s);
    for (int n = 2; n <= 7; ++n)
        nombres.push_back(u"Durtur"_s + QString::number(n));
    nombres.push_back(u"cantidadsobreturnos"_s);
    return nombres;
}

TablaNueva plantillasHorario() {
    std::vector<Columna> columnas{identidad(), entero(u"iddoctor"_s), fecha(u"fechadesde"_s),
                                  fecha(u"fechahasta"_s)};
    for (const QString& ventana : columnasVentana())
        columnas.push_back(fecha(ventana));
    columnas.push_back(corto(u"durtur"_s).familia(1, 7));
    columnas.push_back(corto(u"cantidadsobreturnos"_s, -1)); // -1: no limit
    return {kHorarios, columnas, {}};
}

// Old slot lengths read into durtur1 (Sunday) .. durtur7 (Saturday). With Durtur7 present each
// day has its own, Durtur being Monday's; otherwise Durtur is every day's.
std::vector<QString> duracionesViejas(bool porDia) {
    if (!porDia) return std::vector<QString>(7, u"Durtur"_s);
    return {u"Durtur7"_s, u"Durtur"_s, u"Durtur2"_s, u"Durtur3"_s, u"Durtur4"_s, u"Durtur5"_s, u"Durtur6"_s};
}

struct DisposicionVieja {
    bool porDia = false;
    bool conLimite = false;
};

void escribirPlantilla(const Registros& usuario, const DisposicionVieja& disposicion) {
    Registros plantilla(conexion2, u"SELECT * FROM [%1] WHERE id = 0"_s.arg(kHorarios));
    plantilla.agregarNuevo();
    plantilla.asignar(u"iddoctor"_s, usuario[u"id"_s]);
    plantilla.asignar(u"fechadesde"_s, QDate(1900, 1, 1));
    plantilla.asignar(u"fechahasta"_s, QDate(2100, 12, 31));
    for (const QString& ventana : columnasVentana())
        plantilla.asignar(ventana, usuario[ventana]);
    const std::vector<QString> duraciones = duracionesViejas(disposicion.porDia);
    for (std::size_t i = 0; i < duraciones.size(); ++i)
        plantilla.asignar(u"durtur"_s + QString::number(i + 1), usuario[duraciones[i]]);
    plantilla.asignar(u"cantidadsobreturnos"_s,
                      disposicion.conLimite ? usuario[u"cantidadsobreturnos"_s] : Valor(-1));
    plantilla.actualizar();
    plantilla.cerrar();
}

std::set<qint64> usuariosConPlantilla() {
    std::set<qint64> ids;
    Registros rs(conexion2, u"SELECT iddoctor FROM [%1]"_s.arg(kHorarios));
    for (rs.moverPrimero(); !rs.fin(); rs.moverSiguiente())
        ids.insert(rs[u"iddoctor"_s].aEntero());
    return ids;
}

// Every user whose old schedule is still in `Lista Doctores` and who has no template yet gets
// one valid over the whole calendar. A run that found the table already made (an earlier move
// that did not finish) thus still moves what is left before the old columns go.
void moverHorarios() {
    const std::vector<QString> viejas = columnasHorarioViejo();
    const std::vector<bool> presentes = sondearColumnas(kListaDoctores, viejas);
    if (std::none_of(presentes.begin(), presentes.end(), [](bool p) { return p; })) return;
    const auto presente = [&](const QString& nombre) {
        return presentes[std::size_t(std::find(viejas.begin(), viejas.end(), nombre) - viejas.begin())];
    };
    const DisposicionVieja disposicion{presente(u"Durtur7"_s), presente(u"cantidadsobreturnos"_s)};
    const std::set<qint64> conPlantilla = usuariosConPlantilla();
    Registros usuarios(conexion2, u"SELECT * FROM [%1]"_s.arg(kListaDoctores));
    for (usuarios.moverPrimero(); !usuarios.fin(); usuarios.moverSiguiente())
        if (!conPlantilla.count(usuarios[u"id"_s].aEntero())) escribirPlantilla(usuarios, disposicion);
    usuarios.cerrar();
}

void quitarColumnas(const QString& tabla, const std::vector<QString>& nombres) {
    for (const auto& columna : catalogo->columnas(tabla))
        for (const QString& nombre : nombres)
            if (mismoNombre(columna.nombre, nombre))
                conexion2.ejecutar(u"ALTER TABLE [%1] DROP COLUMN %2"_s.arg(tabla, nombre));
}

// Runs in the stage of the move, after it: a failed move keeps every old schedule in place.
void quitarHorariosViejos() {
    std::vector<QString> config = columnasHorarioViejo();
    config.push_back(u"agendafull"_s);
    std::vector<QString> usuarios = config;
    for (const char16_t* n : {u"Encabezado", u"margensup", u"margenizq", u"agendarmotivo"})
        usuarios.push_back(QString::fromUtf16(n));
    quitarColumnas(kListaDoctores, usuarios);
    quitarColumnas(u"Config"_s, config);
}

Etapa plantillasDeHorario() {
    return {CrearTablas{{plantillasHorario()}}, Accion{moverHorarios}, Accion{quitarHorariosViejos}};
}

} // namespace

const std::vector<Etapa>& etapasPaso3() {
    static const std::vector<Etapa> etapas{
        ordenesYPagos(), preciosYCoberturas(),      signosHistorialYEmbarazos(),
        ajustesConfig(), certificadosEmitidos(),    embarazosSesionesYPlantillas(),
        impresion(),     turnosPacientesYOrdenes(), plantillasDeHorario()};
    return etapas;
}

} // namespace schema
