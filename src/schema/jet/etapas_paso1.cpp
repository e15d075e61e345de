// Step 1: print columns, kinesiology tables, settings, physical-exam, user, antecedents and
// appointment columns, non-working days, pelvic ultrasound, perinatal and pregnancy columns.

#include "core/globales.h"
#include "schema/jet/etapas_jet.h"

namespace schema {

namespace {

using namespace Qt::StringLiterals;

std::vector<Columna> claveConsultaYPaciente() {
    return {identidad(), entero(u"idconsulta"_s).indexada(), entero(u"NroPaci"_s).indexada()};
}

Etapa columnasImprimir2() {
    return {AgregarColumnas{u"Imprimir2"_s, {texto(u"impri"_s, 250).familia(11, 20)}}};
}

// `mediprescri` is added by the next stage, also to a table created here.
TablaNueva fichaKinesica() {
    return {
        u"Consulta - Muscu Ficha Kinesica"_s,
        unidas(claveConsultaYPaciente(),
               {texto(u"sesiones"_s, 5), texto(u"evaluacion"_s, 250), texto(u"inicio"_s, 10),
                corto(u"kinesio"_s).familia(1, 7), corto(u"fisio"_s).familia(1, 13), corto(u"condicion"_s),
                texto(u"previo"_s, 250), corto(u"pronostico"_s), texto(u"evolucion"_s, 250)}),
        {}};
}

TablaNueva medicionArticular() {
    return {u"Consulta - Muscu Medicion Articular"_s,
            unidas(claveConsultaYPaciente(),
                   {texto(u"diagmedisup"_s, 100), texto(u"comimedisup"_s, 100),
                    texto(u"extresup"_s, 20).familia(1, 23), texto(u"notasmedisup"_s, 250),
                    texto(u"diagmediinf"_s, 100), texto(u"comimediinf"_s, 100),
                    texto(u"extreinf"_s, 20).familia(1, 20), texto(u"notasmediinf"_s, 250)}),
            {}};
}

TablaNueva equilibrioMuscular(const QString& nombre, const QString& lado, int filasA, int filasB) {
    return {nombre,
            unidas(claveConsultaYPaciente(),
                   {texto(u"diagequi"_s + lado, 100), texto(u"comiequi"_s + lado, 100),
                    texto(u"exploa"_s, 20).familia(1, filasA), texto(u"explob"_s, 20).familia(1, filasB)}),
            {}};
}

Etapa tablasKinesiologia() {
    return {CrearTablas{
        {fichaKinesica(), medicionArticular(),
         equilibrioMuscular(u"Consulta - Muscu Equilibrio Muscular Extre Sup"_s, u"sup"_s, 39, 31),
         equilibrioMuscular(u"Consulta - Muscu Equilibrio Muscular Extre Inf"_s, u"inf"_s, 21, 25)}}};
}

Etapa medicoPrescriptor() {
    return {AgregarColumnas{u"Consulta - Muscu Ficha Kinesica"_s, {texto(u"mediprescri"_s, 50)}}};
}

Etapa configuracionExamenYUsuarios() {
    return {
        AgregarColumnas{u"Config"_s,
                        {entero(u"tipoespecialidadactiva"_s).ultimaFila(0),
                         corto(u"ventanainicio"_s).ultimaFila(0), memo(u"anuncio"_s)}},
        AgregarColumnas{u"Consulta Exa - Fisico General"_s,
                        {simple(u"peso"_s).sentencia(0), simple(u"talla"_s).sentencia(0),
                         simple(u"pericefa"_s).sentencia(0), simple(u"imc"_s).sentencia(0)}},
        AgregarColumnas{u"Lista Doctores"_s,
                        {entero(u"tipoespecialidadactiva"_s).cadaFila(0),
                         corto(u"ventanainicio"_s).cadaFila(0), memo(u"anuncio"_s),
                         corto(u"tipo"_s).cadaFila(0), entero(u"medisecre"_s).cadaFila(0)}},
        AgregarColumnas{u"Lista Doctores"_s, {booleano(u"cie10"_s, true).cadaFila(core::valorverdadero)}},
        Ensanchar{u"Config"_s, u"Tel"_s, 20, FormaRelleno::UltimaFila},
        AgregarColumnas{u"Config"_s, {texto(u"encabezadocli"_s, 250)}},
    };
}

Etapa antecedentesYTurnos() {
    return {
        AgregarColumnas{u"Consulta - Ginecologico"_s, {texto(u"vidanuparesex"_s, 50)}},
        AgregarColumnas{u"Antecedentes Gineco - Obstetricos"_s,
                        {texto(u"anteginedeta9"_s, 3), texto(u"anteginedeta10"_s, 3),
                         texto(u"estironpuberal"_s, 30), texto(u"lactancia"_s, 30)}},
        AgregarColumnas{u"Antecedentes Generales"_s,
                        {texto(u"hipotiroidismoper"_s, 250), texto(u"coagulopatiasper"_s, 250)}},
        AgregarColumnas{u"Antecedentes Familiares"_s,
                        {texto(u"hipotiroidismo"_s, 250), texto(u"coagulopatias"_s, 250)}},
        AgregarColumnas{u"Agenda Turnos"_s,
                        {booleano(u"pagado"_s, false).sentencia(0),
                         booleano(u"llegado"_s, false).sentencia(0), entero(u"idorden"_s).sentencia(0),
                         entero(u"numesesion"_s).sentencia(0), entero(u"idsesion"_s).sentencia(0),
                         fecha(u"fechahoraasignado"_s)}},
        CrearTablas{
            {{u"Agenda Turnos No Se Atiende"_s,
              {identidad(), corto(u"dia"_s), corto(u"mes"_s), corto(u"anio"_s), entero(u"iddoctor"_s)},
              {}}}},
    };
}

Etapa ecografiaPelvica() {
    return {CrearTablas{{{u"Pacientes Ultrasonografia Pelvica"_s,
                          {identidad(),
                           entero(u"NroPaci"_s).indexada(),
                           corto(u"NroEmba"_s),
                           fecha(u"fecha"_s),
                           texto(u"medicoreferentepelvi"_s, 50),
                           simple(u"longiutepelvi"_s),
                           simple(u"anteutepelvi"_s),
                           simple(u"transverutepelvi"_s),
                           corto(u"posiutepelvi"_s),
                           texto(u"descriutepelvi"_s, 250),
                           simple(u"longiderpelvi"_s),
                           simple(u"antederpelvi"_s),
                           simple(u"transverderpelvi"_s),
                           simple(u"voluderpelvi"_s),
                           texto(u"descriderpelvi"_s, 250),
                           simple(u"longiizqpelvi"_s),
                           simple(u"anteizqpelvi"_s),
                           simple(u"transverizqpelvi"_s),
                           simple(u"voluizqpelvi"_s),
                           texto(u"descriizqpelvi"_s, 250),
                           texto(u"sacopelvi"_s, 250),
                           memo(u"diagnospelvi"_s)},
                          {}}}}};
}

Etapa perinatalesYEmbarazos() {
    return {
        AgregarColumnas{u"Pacientes"_s, {texto(u"referente"_s, 100)}},
        AgregarColumnas{u"Antecedentes Perinatologicos"_s,
                        {texto(u"lugarparto"_s, 50), corto(u"controlemba"_s).sentencia(0)}},
        AgregarColumnas{u"Pacientes Embarazos Finalizados"_s,
                        {fecha(u"fechaovito"_s), corto(u"gesta"_s).sentencia(0),
                         corto(u"para"_s).sentencia(0), corto(u"parto"_s).sentencia(0),
                         corto(u"controlemba"_s).sentencia(0), fecha(u"fechaingreso"_s),
                         texto(u"diagingreso"_s, 250), texto(u"serologia"_s, 250), texto(u"malfcong"_s, 250),
                         corto(u"arm"_s).sentencia(0), corto(u"torch"_s).sentencia(0), fecha(u"fechaalta"_s),
                         texto(u"bacteriologia"_s, 250)}},
        AgregarColumnas{u"Pacientes Embarazos"_s,
                        {corto(u"tsh"_s).sentencia(0), corto(u"creatinina"_s).sentencia(0),
                         corto(u"tp"_s).sentencia(0), texto(u"hctomenos20"_s, 7), texto(u"hctomas20"_s, 7),
                         texto(u"ptgomenos20"_s, 7), texto(u"ptgomas20"_s, 7)}},
        AgregarColumnas{u"Pacientes Ultrasonografia Pelvica"_s, {texto(u"medicoreferentepelvi"_s, 50)}},
    };
}

} // namespace

const std::vector<Etapa>& etapasPaso1() {
    static const std::vector<Etapa> etapas{
        columnasImprimir2(),   tablasKinesiologia(), medicoPrescriptor(),    configuracionExamenYUsuarios(),
        antecedentesYTurnos(), ecografiaPelvica(),   perinatalesYEmbarazos()};
    return etapas;
}

} // namespace schema
