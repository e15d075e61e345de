// Step 4: article, stock, odontogram and budget tables, consultation detail, over-booking and
// order settlement columns, the users' rights and shortcuts, the doctor and date of the clinical
// records, the intensive-care beds, insurer plans, and the long-text conversions.

#include "schema/jet/etapas_jet.h"

namespace schema {

namespace {

using namespace Qt::StringLiterals;

Etapa stockYPresupuestos() {
    return {CrearTablas{{
        {u"Lista Productos"_s, {identidad(), texto(u"codigo"_s, 9), texto(u"descripcion"_s, 100)}, {}},
        {u"Lista Stock"_s,
         {identidad(), texto(u"codigo"_s, 9), entero(u"doctorid"_s), simple(u"unidenvase"_s),
          simple(u"costo"_s), simple(u"existente"_s), simple(u"minimo"_s)},
         {}},
        {u"Lista Usos"_s,
         {identidad(), texto(u"nomencla"_s, 9), texto(u"producto"_s, 9), simple(u"cantidad"_s)},
         {}},
        {u"Pacientes Odontogramas"_s,
         unidas(clavePaciente(),
                {corto(u"tipo"_s), fecha(u"fecha"_s), memo(u"dientes"_s), memo(u"observaciones"_s)}),
         {}},
        {u"Pacientes Presupuestos"_s,
         unidas(clavePaciente(),
                {entero(u"idpractica"_s), simple(u"costo"_s), simple(u"costo_os"_s), entero(u"iddoctor"_s),
                 entero(u"idobrasocial"_s), texto(u"diente"_s, 2), texto(u"cara"_s, 5)}),
         {}},
        {u"Pacientes Presupuestos General"_s,
         unidas(clavePaciente(), {fecha(u"fecha"_s), memo(u"observaciones"_s)}),
         {}},
    }}};
}

Etapa consultasHorariosYOrdenes() {
    std::vector<Columna> detalles;
    for (const char16_t* n :
         {u"detallemotivo", u"detallediagnos", u"detalletrata", u"detalleestusoli", u"detalleestureali"})
        detalles.push_back(texto(QString::fromUtf16(n), 250));
    return {
        AgregarColumnas{u"Consultas"_s, detalles},
        AgregarColumnas{u"Agenda Turnos Horarios"_s,
                        {corto(u"cantidadsobreturnoshora"_s, -1).sentencia(-1),
                         booleano(u"sobreturnoshoraresaltar"_s, false).sentencia(0),
                         booleano(u"solosobreturnoshoraplanilla"_s, false).sentencia(0)}},
        AgregarColumnas{u"Pacientes Ordenes"_s,
                        {corto(u"pagaiva"_s).sentencia(0), corto(u"cerrada"_s).sentencia(0),
                         corto(u"tipoasistencia"_s).sentencia(0),
                         booleano(u"liquidada"_s, false).sentencia(0),
                         simple(u"honorarioextra"_s).sentencia(0), fecha(u"honorariofecha"_s)}},
    };
}

// Kinds of the users' columns, each with the value the users already stored start with.
Columna derecho(const char16_t* nombre) {
    return booleano(QString::fromUtf16(nombre), true).sentencia(-1);
}
Columna apagado(const char16_t* nombre) {
    return booleano(QString::fromUtf16(nombre), false).sentencia(0);
}
Columna alcance(const char16_t* nombre) {
    return corto(QString::fromUtf16(nombre)).sentencia(0);
}

std::vector<Columna> derechos(std::initializer_list<const char16_t*> nombres) {
    std::vector<Columna> columnas;
    for (const char16_t* n : nombres)
        columnas.push_back(derecho(n));
    return columnas;
}

// Stored users keep no value: their readers take it as a shortcut not defined.
std::vector<Columna> accesosDirectos() {
    std::vector<Columna> columnas;
    for (int n = 1; n <= 10; ++n)
        columnas.push_back(corto(u"accesodirecto%1"_s.arg(n, 2, 10, QChar(u'0'))));
    return columnas;
}

Etapa permisosUsuarios() {
    std::vector<Columna> columnas{apagado(u"administrador"), derecho(u"accesocrearpaciente"),
                                  derecho(u"accesomodificarpaciente"), derecho(u"accesoeliminarpaciente"),
                                  apagado(u"accesoparcialpaciente")};
    columnas = unidas(
        columnas, derechos({u"accesopediatria", u"accesoginecologia", u"accesoagregarconsulta",
                            u"accesoeliminarconsulta", u"accesolistados", u"accesoagendas", u"accesorecursos",
                            u"accesocaja", u"accesoestadisticas", u"accesoconfiguracion", u"accesobackup",
                            u"accesored", u"accesoeliminarturnos", u"accesooftalmologia",
                            u"accesoodontologia", u"accesoasignarturno", u"accesomodificarturno"}));
    columnas.push_back(alcance(u"aplicaraturnos"));
    columnas = unidas(columnas,
                      derechos({u"accesoestudios", u"accesocirugias", u"accesoordenes", u"accesocertificados",
                                u"accesocontable", u"accesopagos", u"accesohistorial", u"accesolistaordenes",
                                u"accesocambiarusuario", u"accesochat", u"accesoarchivos"}));
    columnas.push_back(apagado(u"moduloweb"));
    columnas = unidas(columnas, accesosDirectos());
    columnas =
        unidas(columnas,
               derechos({u"accesoplantillaturnos", u"accesouti", u"accesoutiimportes", u"accesopagosagregar",
                         u"accesopagosmodificar", u"accesopagoseliminar", u"accesopagoscoberturas",
                         u"accesoordenesagregar", u"accesoordenesmodificar", u"accesoordeneseliminar",
                         u"accesoordeneshonorarios", u"accesosesioneshonorarios", u"accesomodificarcaja"}));
    columnas = unidas(columnas,
                      {apagado(u"bloquearmisconsultas"), derecho(u"accesoverotrasagendas"),
                       apagado(u"solopredefinido"), apagado(u"accesohistoconsul"), alcance(u"aplicaracaja")});
    return {AgregarColumnas{u"Lista Doctores"_s, columnas}};
}

// Each record table judged by its own columns.
Etapa registrosClinicos() {
    Etapa etapa;
    for (const char16_t* tabla : {u"Consulta - Cardiopulmonar",
                                  u"Consulta - Digestivo",
                                  u"Consulta - Endocrino",
                                  u"Consulta - Estado General",
                                  u"Consulta - Ginecologico",
                                  u"Consulta - Musculoesqueletico",
                                  u"Consulta - Neurologico",
                                  u"Consulta - ORL",
                                  u"Consulta - Salud Mental",
                                  u"Consulta - Salud Sexual",
                                  u"Consulta - Urinario",
                                  u"Consulta Exa - Abdominal",
                                  u"Consulta Exa - Cardio Vascular",
                                  u"Consulta Exa - Dermatologico",
                                  u"Consulta Exa - Fisico General",
                                  u"Consulta Exa - Genitourinario",
                                  u"Consulta Exa - Ginecologico",
                                  u"Consulta Exa - Mental",
                                  u"Consulta Exa - Neurologico",
                                  u"Consulta Exa - Oftalmologico",
                                  u"Consulta Exa - ORL",
                                  u"Consulta Exa - Respiratorio"})
        etapa.push_back(AgregarColumnas{QString::fromUtf16(tabla),
                                        {entero(u"iddoctor"_s).sentencia(0), fecha(u"fecha"_s)}});
    for (const char16_t* tabla : {u"Consulta - Muscu Medicion Articular", u"Consulta - Muscu Ficha Kinesica",
                                  u"Consulta - Muscu Equilibrio Muscular Extre Sup",
                                  u"Consulta - Muscu Equilibrio Muscular Extre Inf"})
        etapa.push_back(AgregarColumnas{QString::fromUtf16(tabla), {entero(u"idmuscu"_s).sentencia(0)}});
    return etapa;
}

// Their creation alone does not make step 5 compact the file.
Etapa camasYPlanes() {
    const std::vector<TablaNueva> tablas{
        {u"Camas"_s,
         {identidad(), texto(u"nombre"_s, 30), texto(u"ubicacion"_s, 100), corto(u"inhabilitada"_s)},
         {}},
        {u"CamasPacientes"_s,
         {identidad(), entero(u"idcama"_s).indexada(), entero(u"nropaci"_s).indexada(),
          fecha(u"fechaingreso"_s), fecha(u"fechaegreso"_s), memo(u"observaciones"_s)},
         {}},
        {u"CamasInsumos"_s,
         {identidad(), fecha(u"fecha"_s), entero(u"idcamapaci"_s).indexada(), corto(u"tipoinsumo"_s),
          texto(u"detalle"_s, 250), entero(u"idinsumo"_s).indexada(), doble(u"cantidad"_s),
          doble(u"precio"_s)},
         {}},
        {u"Lista Planes"_s, {identidad(), entero(u"idcobertura"_s), texto(u"nombre"_s, 20)}, {}},
    };
    CrearTablas paso;
    for (const TablaNueva& t : tablas)
        paso.tablas.push_back(t.sinMarcarCambio());
    return {paso};
}

Etapa antecedentesConfigYDetalles() {
    return {
        AgregarColumnas{u"Pacientes"_s, {memo(u"antecedenteshc"_s)}},
        AgregarColumnas{u"Config"_s,
                        {texto(u"impresoraticket"_s, 250), booleano(u"nomodificarhc"_s, false).sentencia(0)}},
        aTextoLargo(u"Consultas"_s, u"detallediagnos"_s),
        aTextoLargo(u"Consultas"_s, u"detalletrata"_s),
        aTextoLargo(u"Consultas"_s, u"detalleestusoli"_s),
        aTextoLargo(u"Consultas"_s, u"detalleestureali"_s),
        aTextoLargo(u"Consultas"_s, u"detallemotivo"_s),
    };
}

// Plan 0 is no plan, so every row stored before the plans existed gets it.
Etapa planesYEstudios() {
    const Columna plan = entero(u"idplan"_s).sentencia(0);
    const Columna iva = corto(u"pagaiva"_s).sentencia(0);
    return {
        AgregarColumnas{u"Lista Precios"_s, {plan}},
        AgregarColumnas{u"Pacientes Ordenes"_s, {plan}},
        AgregarColumnas{u"Pacientes"_s, {plan, iva}},
        AgregarColumnas{u"Pacientes Presupuestos"_s, {plan, iva}},
        aTextoLargo(u"Pacientes Estudios"_s, u"Resultado"_s),
        aTextoLargo(u"Pacientes Estudios"_s, u"Conclusion"_s),
        aTextoLargo(u"Pacientes Estudios"_s, u"Observaciones"_s),
    };
}

} // namespace

const std::vector<Etapa>& etapasPaso4() {
    static const std::vector<Etapa> etapas{
        stockYPresupuestos(), consultasHorariosYOrdenes(),   permisosUsuarios(), registrosClinicos(),
        camasYPlanes(),       antecedentesConfigYDetalles(), planesYEstudios()};
    return etapas;
}

} // namespace schema
