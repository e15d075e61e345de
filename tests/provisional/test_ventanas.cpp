#include "core/ventanas.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "provisional/provisional.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using platform::controles::Combo;
using platform::controles::Grilla;
using platform::controles::Lista;

enum class Tipo { Texto, Etiqueta, ComboBox, ListaBox, Grid, Casilla, Opcion, Boton, Marco };

struct Control {
    const char* nombre;
    Tipo tipo;
};

struct Esperada {
    const char* nombre;
    const char* titulo;
    std::vector<Control> controles;
    std::vector<const char*> procedimientos; // "name(argument types)"
};

bool esDeTipo(core::Ventana& v, const QString& nombre, Tipo tipo) {
    try {
        switch (tipo) {
        case Tipo::Texto:
            core::control<QLineEdit>(v, nombre);
            break;
        case Tipo::Etiqueta:
            core::control<QLabel>(v, nombre);
            break;
        case Tipo::ComboBox:
            core::control<Combo>(v, nombre);
            break;
        case Tipo::ListaBox:
            core::control<Lista>(v, nombre);
            break;
        case Tipo::Grid:
            core::control<Grilla>(v, nombre);
            break;
        case Tipo::Casilla:
            core::control<QCheckBox>(v, nombre);
            break;
        case Tipo::Opcion:
            core::control<QRadioButton>(v, nombre);
            break;
        case Tipo::Boton:
            core::control<QPushButton>(v, nombre);
            break;
        case Tipo::Marco:
            core::control<QFrame>(v, nombre);
            break;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A procedure reached by name with its number of arguments, as core::llamar finds it.
bool tieneProcedimiento(const core::Ventana& v, const QString& firma) {
    const QString nombre = firma.section(u'(', 0, 0);
    const QString argumentos = firma.section(u'(', 1).chopped(1);
    const qsizetype cuantos = argumentos.isEmpty() ? 0 : argumentos.count(u',') + 1;
    const QMetaObject& meta = *v.widget().metaObject();
    for (int i = 0; i < meta.methodCount(); ++i)
        if (meta.method(i).name() == nombre.toUtf8() && meta.method(i).parameterCount() == cuantos)
            return true;
    return false;
}

std::vector<Control> diasDelCalendario() {
    static std::vector<QByteArray> nombres;
    std::vector<Control> dias;
    nombres.clear();
    for (int i = 1; i <= 84; ++i)
        nombres.push_back("fechadia" + QByteArray::number(i));
    for (const QByteArray& nombre : nombres)
        dias.push_back({nombre.constData(), Tipo::Opcion});
    return dias;
}

std::vector<Esperada> esperadas() {
    using T = Tipo;
    std::vector<Control> agendas = {{"faltodosveces12meses", T::Casilla},
                                    {"frameayuda", T::Marco},
                                    {"ayuda", T::Boton},
                                    {"lista", T::Grid},
                                    {"framedetalle2", T::Marco},
                                    {"fechaframe", T::Marco},
                                    {"framedias", T::Marco},
                                    {"sucursal", T::ComboBox},
                                    {"ordenarespe", T::Opcion},
                                    {"ordenarnom", T::Opcion},
                                    {"fechaanio", T::Etiqueta},
                                    {"fechames", T::ComboBox},
                                    {"lisdocto", T::ComboBox},
                                    {"fechaactiva", T::Etiqueta}};
    for (const Control& dia : diasDelCalendario())
        agendas.push_back(dia);
    return {
        {"elecpaci",
         "Elección del Paciente",
         {{"sexo", T::ComboBox},
          {"edad1", T::ComboBox},
          {"edad2", T::ComboBox},
          {"coberfiltro", T::ComboBox},
          {"ciudad", T::ComboBox},
          {"frametitu", T::Marco},
          {"listapaci", T::Grid},
          {"aceptar", T::Boton},
          {"eliminar", T::Boton}},
         {"abrir()", "listarlistaselec(short)"}},
        {"listados",
         "Listado de Pacientes",
         {{"sexo", T::ComboBox},
          {"comboconsul", T::ComboBox},
          {"consulyear", T::Texto},
          {"diacumple", T::ComboBox},
          {"combocumple", T::ComboBox},
          {"edad1", T::ComboBox},
          {"edad2", T::ComboBox},
          {"coberfiltro", T::ComboBox},
          {"ciudad", T::ComboBox},
          {"lista", T::Grid},
          {"listacopia", T::ComboBox}},
         {"listarlistado()", "listarlistaslistado(short)", "ordenarlistado()"}},
        {"agendas",
         "Agenda de Turnos y Agenda Telefónica",
         agendas,
         {"listardoctoresturno()", "listarturnos()"}},
        {"graficos",
         "Recursos Adicionales",
         {{"categoria", T::ComboBox}, {"abmcate", T::Boton}},
         {"listarcategorias()"}},
        {"uti", "Unidad de Terapia Intensiva (UTI)", {{"lista", T::Grid}}, {"listarcamas()"}},
        {"caja",
         "Caja",
         {{"desde", T::Texto},
          {"hasta", T::Texto},
          {"lissucursal", T::ComboBox},
          {"usuariosmedicos", T::Opcion},
          {"usuariosotros", T::Opcion},
          {"lisdocto2", T::ComboBox},
          {"lisdocto3", T::ListaBox},
          {"lisdocto4", T::ComboBox},
          {"liscober", T::ListaBox},
          {"lista2", T::Grid}},
         {"listarcaja()", "listarcobercaja()", "listardoctorescaja()", "listarusuarioscaja()"}},
        {"contable",
         "Ordenes de los Pacientes",
         {{"inifecha", T::Texto},
          {"finfecha", T::Texto},
          {"inifechahonor", T::Texto},
          {"finfechahonor", T::Texto},
          {"lissucursal", T::ComboBox},
          {"lisdocto", T::ComboBox},
          {"lisdocto2", T::ComboBox},
          {"listaobra", T::ComboBox},
          {"coberturasselec", T::ListaBox},
          {"lisderivadores", T::ComboBox},
          {"lispracticas", T::ComboBox},
          {"practicasselec", T::ListaBox},
          {"lista", T::Grid}},
         {"listar()", "listarcoberesta()", "listarlisderivadores()", "listarlisdocto()", "listarlisdocto2()",
          "listarpracticas()"}},
        {"sesiones",
         "Sesiones de los Pacientes",
         {{"inifecha", T::Texto},
          {"finfecha", T::Texto},
          {"inifechahonor", T::Texto},
          {"finfechahonor", T::Texto},
          {"lissucursal", T::ComboBox},
          {"lisdocto", T::ComboBox},
          {"listaobra", T::ComboBox},
          {"lispracticas", T::ComboBox},
          {"lista", T::Grid}},
         {"listar()", "listarcoberesta()", "listarlisdocto()", "listarpracticas()"}},
        {"contables",
         "Pagos de Pacientes y Coberturas Médicas",
         {{"lissucursal", T::ComboBox},
          {"inifechapagre", T::Texto},
          {"finfechapagre", T::Texto},
          {"fecpag", T::Texto},
          {"inifecha", T::Texto},
          {"finfecha", T::Texto},
          {"lisdocto1", T::ComboBox},
          {"lisdocto2", T::ComboBox},
          {"lisdocto2p", T::ComboBox},
          {"lisdoctopr", T::ComboBox},
          {"lisdoctoprorden", T::ComboBox},
          {"listao2", T::ComboBox},
          {"lista1", T::Grid},
          {"lista2", T::Grid}},
         {"listarcobercontab()", "listarlisdocto1()", "listarlisdocto2()", "listarlisdocto2p()",
          "listarpagosobrasocialsql()", "listarpagosrecibidossql()"}},
        {"saldosfiltro",
         "Saldo de Pacientes y Coberturas Médicas",
         {{"lisdocto", T::ComboBox},
          {"listaobra", T::ComboBox},
          {"Label6315", T::Etiqueta},
          {"Label6316", T::Etiqueta},
          {"inipaci", T::Texto},
          {"finpaci", T::Texto},
          {"inifecha", T::Texto},
          {"finfecha", T::Texto}},
         {"listarcoberesta()", "listarlisdocto()"}},
        {"estadisticas",
         "Reportes",
         {{"consultasentre", T::Texto},
          {"consultasy", T::Texto},
          {"sexo", T::ComboBox},
          {"embarazo", T::ComboBox},
          {"usarcie10", T::Casilla},
          {"lisdocto", T::ComboBox},
          {"Label4", T::Etiqueta},
          {"horadesde", T::ComboBox},
          {"minudesde", T::ComboBox},
          {"horahasta", T::ComboBox},
          {"minuhasta", T::ComboBox}},
         {"listardoctorestadisticas()"}},
        {"estadisticas2",
         "Reportes de Turnos, Ordenes y Sesiones",
         {{"entre", T::Texto},
          {"hasta", T::Texto},
          {"fechaentregadesde", T::Texto},
          {"fechaentregahasta", T::Texto},
          {"fechaautorizaciondesde", T::Texto},
          {"fechaautorizacionhasta", T::Texto},
          {"sucursal", T::ComboBox},
          {"lisdocto", T::ComboBox},
          {"lisusuario", T::ComboBox},
          {"cobertura", T::ComboBox},
          {"cobertura2", T::ComboBox},
          {"motivo", T::ComboBox},
          {"ciudad", T::ComboBox}},
         {"listarciudadesreporte()", "listarcoberturasestadisticas2()", "listardoctorestadisticas2()",
          "listarmotivosturnos()"}},
        {"presupuestoslista",
         "Presupuestos",
         {{"nuhcpacipresu", T::Etiqueta}, {"lista", T::Grid}},
         {"listar()"}},
        {"configuracion",
         "Configuración del Sistema",
         {{"lisdocto", T::ComboBox},
          {"doctores", T::Boton},
          {"fechaturnos", T::Texto},
          {"fechahistorial", T::Texto},
          {"fechacaja", T::Texto},
          {"fechaordenes", T::Texto},
          {"fechapagos", T::Texto},
          {"versaldoanioactual", T::Casilla},
          {"llegosolosecretarias", T::Casilla},
          {"atenderconhc", T::Casilla},
          {"noborraratendidos", T::Casilla},
          {"eliminarturnosanteriores", T::Boton},
          {"eliminarhistorial", T::Boton},
          {"eliminarpacientes", T::Boton},
          {"eliminarcaja", T::Boton},
          {"eliminarordenes", T::Boton},
          {"eliminarpagos", T::Boton}},
         {"listargeneral()", "doctores_Click()"}},
        {"mantenimiento", "Mantenimiento del Sistema", {}, {}},
        {"agendahorarios",
         "Plantillas de Horarios",
         {{"lista", T::Grid}, {"feriados", T::ListaBox}},
         {"lishorarios()", "lisferiados()"}},
    };
}

TEST(VentanasProvisionales, CadaVentanaCargaPorSuNombreConSusControlesYProcedimientos) {
    provisional::registrarVentanas();
    for (const Esperada& esperada : esperadas()) {
        SCOPED_TRACE(esperada.nombre);
        core::Ventana& v = core::ventanas().ventana(QString::fromUtf8(esperada.nombre));
        EXPECT_EQ(v.widget().windowTitle(), QString::fromUtf8(esperada.titulo));
        EXPECT_TRUE(v.esHija());
        for (const Control& control : esperada.controles)
            EXPECT_TRUE(esDeTipo(v, QString::fromUtf8(control.nombre), control.tipo)) << control.nombre;
        for (const char* procedimiento : esperada.procedimientos)
            EXPECT_TRUE(tieneProcedimiento(v, procedimiento)) << procedimiento;
        v.descargar();
    }
}

TEST(VentanasProvisionales, ListasFijasDelDiseno) {
    provisional::registrarVentanas();
    const struct {
        const char* ventana;
        const char* combo;
        int cantidad;
        const char* primera;
        const char* ultima;
    } casos[] = {
        {"elecpaci", "sexo", 3, "<Ambos>", "Hombre"},
        {"listados", "comboconsul", 13, "", "Diciembre"},
        {"listados", "diacumple", 32, "", "31"},
        {"listados", "listacopia", 6, "Sólo los Teléfonos Celulares Seleccionados",
         "Todos los Email de la Lista Actual"},
        {"agendas", "sucursal", 11, "<Todas>", "Sucursal 10"},
        {"agendas", "fechames", 12, "Enero", "Diciembre"},
        {"caja", "lissucursal", 12, "<Todas>", "Sucursal 10"},
        {"contable", "lissucursal", 12, "<Todas las Sucursales>", "Sucursal 10"},
        {"sesiones", "lissucursal", 12, "<Todas las Sucursales>", "Sucursal 10"},
        {"contables", "lissucursal", 12, "<Todas las Sucursales>", "Sucursal 10"},
        {"estadisticas", "horahasta", 24, "00", "23"},
        {"estadisticas", "minuhasta", 60, "00", "59"},
        {"estadisticas", "embarazo", 3, "No importa", "No"},
        {"estadisticas2", "sucursal", 11, "<Todas>", "Sucursal 10"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.ventana) + "." + caso.combo);
        core::Ventana& v = core::ventanas().ventana(QString::fromUtf8(caso.ventana));
        const Combo& combo = core::control<Combo>(v, QString::fromUtf8(caso.combo));
        ASSERT_EQ(combo.cantidad(), caso.cantidad);
        EXPECT_EQ(combo.texto(0), QString::fromUtf8(caso.primera));
        EXPECT_EQ(combo.texto(caso.cantidad - 1), QString::fromUtf8(caso.ultima));
        EXPECT_EQ(combo.indice(), -1); // the opener chooses
        v.descargar();
    }
}

} // namespace
