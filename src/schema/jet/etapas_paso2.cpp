// Step 2: ultrasound tables, consultation templates, header and certificate columns, eye scheme
// tables, orders, sessions and payments, the identity-document widening, and the branches with
// the mail settings moved out of `Config`.

#include "core/globales.h"
#include "platform/db/registros.h"
#include "schema/ajustes_correo.h"
#include "schema/jet/actualizacion_jet.h"
#include "schema/jet/etapas_jet.h"

#include <QStringList>

namespace schema {

namespace {

using namespace Qt::StringLiterals;

Etapa ecografiaPrimerTrimestre() {
    return {CrearTablas{
        {{u"Pacientes Ultrasonografia Primer"_s,
          unidas(
              clavePaciente(),
              {corto(u"NroEmba"_s),       fecha(u"fecha"_s),           texto(u"medicoreferenteprimer"_s, 50),
               fecha(u"furprimer"_s),     corto(u"amesemaprimer"_s),   corto(u"amediasprimer"_s),
               corto(u"embaprimer"_s),    texto(u"sacoprimer"_s, 250), simple(u"diameprimer"_s),
               simple(u"vesiprimer"_s),   simple(u"actiprimer"_s),     corto(u"fetaprimer"_s),
               corto(u"coriprimer"_s),    corto(u"liquiprimer"_s),     simple(u"longiprimer"_s),
               corto(u"oriprimer"_s),     corto(u"cuerpoprimer"_s),    texto(u"obserprimer"_s, 250),
               corto(u"usgsemaprimer"_s), corto(u"usgdiasprimer"_s),   fecha(u"partoprimer"_s),
               memo(u"diagnosprimer"_s)}),
          {}}}}};
}

Etapa ecografiaTercerTrimestre() {
    std::vector<Columna> columnas{corto(u"NroEmba"_s), fecha(u"fecha"_s),
                                  texto(u"medicoreferentetercer"_s, 50), fecha(u"furtercer"_s)};
    for (const char16_t* n :
         {u"amesematercer", u"amediastercer", u"embatercer", u"presentercer", u"situtercer", u"dorsotercer"})
        columnas.push_back(corto(QString::fromUtf16(n)));
    columnas.push_back(simple(u"frecutercer"_s));
    for (const char16_t* n : {u"caratercer", u"ventritercer", u"lineatercer", u"columtercer", u"estotercer",
                              u"rinotercer", u"vejitercer", u"madutercer", u"locatercer"})
        columnas.push_back(corto(QString::fromUtf16(n)));
    columnas.push_back(simple(u"inditercer"_s));
    // Each biometric measure: its value, then the age it gives in weeks and days.
    for (const char16_t* n : {u"bipa", u"cefa", u"abdo", u"femur"}) {
        const QString medida = QString::fromUtf16(n);
        columnas.push_back(simple(medida + u"cmtercer"_s));
        columnas.push_back(corto(medida + u"sematercer"_s));
        columnas.push_back(corto(medida + u"diastercer"_s));
    }
    columnas.push_back(simple(u"pesotercer"_s));
    for (const char16_t* n : {u"percentercer", u"sexotercer", u"tonotercer", u"movitercer", u"liquitercer",
                              u"respitercer", u"totaltercer", u"biomesematercer", u"biomediastercer"})
        columnas.push_back(corto(QString::fromUtf16(n)));
    columnas.push_back(fecha(u"fpptercer"_s));
    columnas.push_back(memo(u"diagnostercer"_s));
    return {CrearTablas{{{u"Pacientes Ultrasonografia Tercer"_s, unidas(clavePaciente(), columnas), {}}}}};
}

// The table holds one row, which the template editor and the consultations read and update.
void insertarFilaPlantillas() {
    platform::db::Registros rs(conexion2, u"SELECT * FROM [Plantillas Consulta]"_s);
    rs.agregarNuevo();
    rs.asignar(u"revi-estadogeneral"_s, u""_s); // the empty text, not Null
    rs.actualizar();
    rs.cerrar();
}

TablaNueva plantillasConsulta() {
    std::vector<Columna> columnas;
    for (const char16_t* n : {u"revi-estadogeneral",
                              u"revi-cardiopulmonar",
                              u"revi-digestivo",
                              u"revi-endocrino",
                              u"revi-urinario-mujeres",
                              u"revi-genitourinario-hombres",
                              u"revi-saludsexual-mujeres",
                              u"revi-saludsexual-hombres",
                              u"revi-neurologico",
                              u"revi-ong",
                              u"revi-saludmental",
                              u"exa-fisicogeneral",
                              u"exa-cardiovascular",
                              u"exa-respiratorio",
                              u"exa-abdominal",
                              u"exa-dermatologico",
                              u"exa-neurologico",
                              u"exa-mental",
                              u"exa-oftalmologico",
                              u"exa-ong",
                              u"exa-genitourinario-hombres"})
        columnas.push_back(memo(QString::fromUtf16(n)));
    return {u"Plantillas Consulta"_s, columnas, insertarFilaPlantillas};
}

Etapa plantillasEncabezadosYCertificados() {
    const QString encabezadoTicket =
        u"DEFINA EL ENCABEZADO DEL TICKET DESDE LA VENTANA CONFIGURACION\r\n\r\n"_s;
    return {
        CrearTablas{{plantillasConsulta()}},
        AgregarColumnas{u"Config"_s,
                        {memo(u"encabezadogeneral"_s), memo(u"encabezadopaciente"_s),
                         memo(u"encabezadoticket"_s).ultimaFila(encabezadoTicket)}},
        AgregarColumnas{u"Imprimir"_s,
                        {memo(u"impriencabezadogeneral"_s), memo(u"impriencabezadopaciente"_s)}},
        AgregarColumnas{u"Certificados"_s,
                        {corto(u"tipohoja"_s).cadaFila(9), memo(u"encabezado"_s),
                         corto(u"margensup"_s).cadaFila(20), corto(u"margenizq"_s).cadaFila(20),
                         corto(u"margender"_s).cadaFila(20), corto(u"margeninf"_s).cadaFila(20)}},
        AgregarColumnas{u"Config"_s, {corto(u"hacerbackupautomatico"_s).ultimaFila(1)}},
    };
}

Etapa esquemasOculares() {
    std::vector<Columna> columnas =
        unidas(clavePaciente(), {fecha(u"fecha"_s), texto(u"nombremarca"_s, 100).familia(1, 9),
                                 texto(u"Esquema"_s, 240), memo(u"Observaciones"_s)});
    return {CrearTablas{{{u"Pacientes Biomicroscopia"_s, columnas, {}},
                         {u"Pacientes Fondo de Ojo"_s, columnas, {}},
                         {u"Pacientes Nervio Optico"_s, columnas, {}}}}};
}

Etapa ordenesYSesiones() {
    // 0x00BBGGRR: red 255, green 255, blue 224.
    constexpr int kFondoAplicacion = 14745599;
    return {
        AgregarColumnas{u"Config"_s, {entero(u"fondoaplicacion"_s).ultimaFila(kFondoAplicacion)}},
        AgregarColumnas{u"Config"_s,
                        {booleano(u"verotrasconsultas"_s, true).ultimaFila(core::valorverdadero)}},
        AgregarColumnas{u"Lista Doctores"_s,
                        {booleano(u"verotrasconsultas"_s, true).cadaFila(core::valorverdadero)}},
        CrearTablas{
            {{u"Pacientes Ordenes"_s,
              unidas(clavePaciente(), {entero(u"numero"_s), fecha(u"fecha"_s), booleano(u"entregada"_s, true),
                                       booleano(u"autorizada"_s, true), corto(u"sesiones"_s),
                                       simple(u"costo"_s), simple(u"pago"_s), entero(u"iddoctor"_s),
                                       entero(u"idobrasocial"_s), memo(u"observaciones"_s)}),
              {}}}},
        CrearTablas{{{u"Pacientes Sesiones"_s,
                      unidas(clavePaciente(),
                             {entero(u"idorden"_s), fecha(u"fecha"_s), texto(u"codigoautorizacion"_s, 20),
                              entero(u"iddoctor"_s), memo(u"observaciones"_s)}),
                      {}}}},
        AgregarColumnas{u"Config"_s,
                        {booleano(u"verfichareducida"_s, false).ultimaFila(0),
                         booleano(u"verestadisticareducida"_s, false).ultimaFila(0)}},
        AgregarColumnas{u"Lista Doctores"_s,
                        {booleano(u"verfichareducida"_s, false).cadaFila(0),
                         booleano(u"verestadisticareducida"_s, false).cadaFila(0),
                         booleano(u"ocultartelemail"_s, false).cadaFila(0)}},
    };
}

Etapa pagosYDocumento() {
    return {
        CrearTablas{{{u"Pacientes Pagos"_s,
                      unidas(clavePaciente(),
                             {entero(u"idorden"_s).indexada(), fecha(u"fecha"_s), simple(u"importe"_s),
                              entero(u"iddoctor"_s), corto(u"turno"_s), texto(u"observaciones"_s, 250)}),
                      {}}}},
        AgregarColumnas{u"Pacientes Ordenes"_s, {corto(u"numeautorizacion"_s).sentencia(0)}},
        Ensanchar{u"Pacientes"_s, u"DNI"_s, 15, FormaRelleno::CadaFila},
    };
}

// Each setting that `Config` still holds is copied into the row; the others take their default.
QString insercionSucursal(int id, const std::vector<AjusteCorreo>& ajustes,
                          const std::vector<bool>& enConfig) {
    QStringList columnas{u"id"_s, u"nombre"_s};
    QStringList valores{QString::number(id), u"''"_s};
    bool copia = false;
    for (std::size_t i = 0; i < ajustes.size(); ++i) {
        columnas << ajustes[i].columna;
        valores << (enConfig[i] ? ajustes[i].columna : ajustes[i].predeterminado);
        copia = copia || enConfig[i];
    }
    const QString inicio = u"INSERT INTO [Sucursales] ("_s + columnas.join(u',') + u") "_s;
    return copia ? inicio + u"SELECT "_s + valores.join(u',') + u" FROM [Config]"_s
                 : inicio + u"VALUES ("_s + valores.join(u',') + u')';
}

std::vector<QString> nombres(const std::vector<AjusteCorreo>& ajustes) {
    std::vector<QString> resultado;
    for (const AjusteCorreo& a : ajustes)
        resultado.push_back(a.columna);
    return resultado;
}

// Rows 1 to 5, made when the table is new or was left empty by an interrupted run.
void sembrarSucursales() {
    if (cantidadFilas(u"Sucursales"_s) > 0) return;
    const std::vector<AjusteCorreo> ajustes = ajustesCorreo();
    const std::vector<bool> enConfig = sondearColumnas(u"Config"_s, nombres(ajustes));
    for (int id = 1; id <= 5; ++id)
        conexion2.ejecutar(insercionSucursal(id, ajustes, enConfig));
}

// Only once the branch rows hold them, so no setting is lost.
void quitarCorreoDeConfig() {
    if (cantidadFilas(u"Sucursales"_s) == 0) return;
    const std::vector<QString> ajustes = nombres(ajustesCorreo());
    for (const auto& columna : catalogo->columnas(u"Config"_s))
        for (const QString& ajuste : ajustes)
            if (mismoNombre(columna.nombre, ajuste))
                conexion2.ejecutar(u"ALTER TABLE [Config] DROP COLUMN "_s + ajuste);
}

Etapa sucursales() {
    return {
        CrearTablas{
            {{u"Sucursales"_s,
              {corto(u"id"_s).sinDefecto(), texto(u"nombre"_s, 30), texto(u"codigoarea"_s, 7),
               memo(u"mensajerecordatorio"_s), texto(u"servidoremail"_s, 100), texto(u"puertoemail"_s, 5),
               corto(u"sslemail"_s, 1), corto(u"autenticaremail"_s, 1), texto(u"usuarioemail"_s, 100),
               texto(u"passwordemail"_s, 100), texto(u"asuntoemail"_s, 100), memo(u"mensajeemail"_s)},
              {}}}},
        Accion{sembrarSucursales},
        Accion{quitarCorreoDeConfig},
    };
}

} // namespace

const std::vector<Etapa>& etapasPaso2() {
    static const std::vector<Etapa> etapas{ecografiaPrimerTrimestre(),
                                           ecografiaTercerTrimestre(),
                                           plantillasEncabezadosYCertificados(),
                                           esquemasOculares(),
                                           ordenesYSesiones(),
                                           pagosYDocumento(),
                                           sucursales()};
    return etapas;
}

} // namespace schema
