#include "base_ventanas.h"
#include "core/verificacion.h"

#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>

namespace {

using prueba::Combo;
using prueba::Contenido;
using prueba::Lista;

// Ana (professional, branch 1), Zoe (professional with specialty and registration, branch 2),
// Berta (a secretary working for Zoe, branch 1, the active user) and Carla (schedule owner, no
// branch); insurers, cities, referrers, practices, motives and resource categories.
class Listas : public prueba::ConListas {
protected:
    void SetUp() override {
        ConListas::SetUp();
        zoe = agregar("Lista Doctores", {{"NomDoc", QStringLiteral("Zoe Paz  ")},
                                         {"Especialidad", QStringLiteral(" Clínica")},
                                         {"Matricula", QStringLiteral("MP 7 ")},
                                         {"Prioridad", 0},
                                         {"tipo", 0},
                                         {"sucursal2", 1}});
        ana = agregar("Lista Doctores", {{"NomDoc", QStringLiteral("Ana Ruiz")},
                                         {"Matricula", QString()},
                                         {"Prioridad", 5},
                                         {"tipo", 0},
                                         {"sucursal1", 1}});
        berta = agregar("Lista Doctores", {{"NomDoc", QStringLiteral("Berta Sol")},
                                           {"Prioridad", 0},
                                           {"tipo", 1},
                                           {"medisecre", zoe},
                                           {"sucursal1", 1}});
        carla = agregar("Lista Doctores",
                        {{"NomDoc", QStringLiteral("Carla Dos")}, {"Prioridad", 0}, {"tipo", 2}});
        prueba::CarpetaPrograma::usuarioActivo(berta);
        zeta = agregar("Lista Coberturas", {{"nombre", QStringLiteral("Zeta")}, {"prioridad", 9}});
        osde = agregar("Lista Coberturas", {{"nombre", QStringLiteral("Osde ")}, {"prioridad", 0}});
        alfa = agregar("Lista Coberturas", {{"nombre", QStringLiteral("Alfa")}, {"prioridad", 0}});
        salta = agregar("Lista Ciudad", {{"nombre", QStringLiteral("Salta")}, {"prioridad", 0}});
        azul = agregar("Lista Ciudad", {{"nombre", QStringLiteral("Azul")}, {"prioridad", 1}});
        derivador = agregar("Lista Derivadores", {{"nombre", QStringLiteral("Dr. Ríos")}, {"prioridad", 1}});
        eco = agregar("Lista Nomenclador",
                      {{"codigo", QStringLiteral("B2")}, {"nombre", QStringLiteral("Eco")}});
        consulta = agregar("Lista Nomenclador",
                           {{"codigo", QStringLiteral("A1 ")}, {"nombre", QStringLiteral("Consulta ")}});
        chequeo =
            agregar("Lista Motivos Consulta", {{"Motivo", QStringLiteral("Control")}, {"prioridad", 0}});
        urgencia =
            agregar("Lista Motivos Consulta", {{"Motivo", QStringLiteral("Urgencia")}, {"prioridad", 2}});
    }

    std::vector<std::pair<QString, int>> coberturas() const {
        return {{"Zeta", zeta}, {"Alfa", alfa}, {"Osde", osde}};
    }
    std::vector<std::pair<QString, int>> profesionales() const {
        return {{"Ana Ruiz", ana}, {"Zoe Paz", zoe}};
    }

    int zoe = 0, ana = 0, berta = 0, carla = 0, zeta = 0, osde = 0, alfa = 0, salta = 0, azul = 0,
        derivador = 0, eco = 0, consulta = 0, chequeo = 0, urgencia = 0;
};

// A filler of a window and the list it fills.
struct CasoLista {
    std::string nombre;
    std::function<const Combo&()> llenar; // runs the filler; the list it filled
    Contenido esperado;
};

// `B`: the window or the base that holds the list.
template <class T, class B> CasoLista caso(void (T::*procedimiento)(), Combo* B::*lista, Contenido esperado) {
    T& v = core::ventana<T>();
    return {v.nombre().toStdString() + " " + (v.*lista)->objectName().toStdString(),
            [procedimiento, lista]() -> const Combo& {
                T& ventana = core::ventana<T>();
                (ventana.*procedimiento)();
                return *(ventana.*lista);
            },
            std::move(esperado)};
}

Contenido con(std::vector<std::pair<QString, int>> fijas, const std::vector<std::pair<QString, int>>& filas,
              int elegida) {
    fijas.insert(fijas.end(), filas.begin(), filas.end());
    return {fijas, elegida};
}

TEST_P(Listas, CadaListaSeLlenaConSusEntradasFijasYLasFilasEnOrden) {
    const auto todosMedicos = std::pair{QStringLiteral("<Todos los médicos>"), -1};
    const auto sinMedico = std::pair{QStringLiteral("<Médico Sin Identificar>"), 0};
    const auto todasCober = std::pair{QStringLiteral("<Todas las coberturas>"), -1};
    const auto conMatricula = std::vector<std::pair<QString, int>>{
        {"Ana Ruiz", ana}, {QStringLiteral("Zoe Paz  -  (Matrícula: MP 7)"), zoe}};
    const auto practicas =
        std::vector<std::pair<QString, int>>{{"(A1)  Consulta", consulta}, {"(B2)  Eco", eco}};
    const auto usuarios =
        std::vector<std::pair<QString, int>>{{"Ana Ruiz", ana}, {"Berta Sol", berta}, {"Zoe Paz", zoe}};
    const CasoLista casos[] = {
        // The secretary works for Zoe: the professional filters stand on her.
        caso(&billing::contable::listarlisdocto, &billing::contable::lisdocto,
             con({todosMedicos, sinMedico}, conMatricula, 3)),
        caso(&billing::contable::listarlisdocto2, &billing::contable::lisdocto2,
             con({todosMedicos, sinMedico}, profesionales(), 3)),
        caso(&billing::sesiones::listarlisdocto, &billing::sesiones::lisdocto,
             con({todosMedicos, sinMedico}, conMatricula, 3)),
        caso(&billing::saldosfiltro::listarlisdocto, &billing::saldosfiltro::lisdocto,
             con({todosMedicos, sinMedico}, profesionales(), 3)),
        caso(&billing::contables::listarlisdocto2, &billing::contables::lisdocto2,
             con({todosMedicos, sinMedico}, profesionales(), 3)),
        caso(&reports::estadisticas::listardoctorestadisticas, &reports::estadisticas::lisdocto,
             con({{"<Todos los Médicos>", -1}, {"<Médico sin Identificar>", 0}}, profesionales(), 3)),
        caso(&reports::estadisticas2::listardoctorestadisticas2, &reports::estadisticas2::lisdocto,
             con({{"<Todos los Médicos>", -1}, {"<Médico sin Identificar>", 0}},
                 {{"Ana Ruiz", ana}, {"Carla Dos", carla}, {"Zoe Paz", zoe}}, 0)),
        caso(&reports::estadisticas2::listardoctorestadisticas2, &reports::estadisticas2::lisusuario,
             con({{"<Todos los Usuarios>", 0}, {"<Todos Excepto Turnos On Line>", 0}, {"<Turno On Line>", 0}},
                 {{"Ana Ruiz", 0}, {"Berta Sol", 0}, {"Zoe Paz", 0}}, 0)),
        // The users lists stand on the active user herself.
        caso(&config::configuracion::listarusuarios, &config::configuracion::lisdocto,
             con({{"<Usuario sin Identificar>", 0}}, usuarios, 2)),
        caso(&billing::contables::listarlisdocto1, &billing::contables::lisdoctopr,
             con({{"<Todos los usuarios>", -1}, {"<Usuario Sin Identificar>", 0}}, usuarios, 3)),
        caso(&billing::contables::listarlisdocto1, &billing::contables::lisdoctoprorden,
             con({todosMedicos, sinMedico}, usuarios, 3)),
        caso(&billing::contables::listarlisdocto2p, &billing::contables::lisdocto2p,
             con({{"<Usuario sin Identificar>", 0}}, usuarios, 2)),
        caso(
            &billing::caja::listarusuarioscaja, &billing::caja::lisdocto4,
            con({{"<TODOS LOS USUARIOS>", -1}, {"<Usuario sin Identificar>", 0}}, {{"Berta Sol", berta}}, 2)),
        // Insurers by priority, then name.
        caso(&billing::contable::listarcoberesta, &billing::contable::listaobra,
             con({todasCober, {"<Seleccionar varias coberturas>", 0}, {"<Cobertura No Ingresada>", 0}},
                 coberturas(), 0)),
        caso(&billing::sesiones::listarcoberesta, &billing::sesiones::listaobra,
             con({todasCober, {"<Cobertura No Ingresada>", 0}}, coberturas(), 0)),
        caso(&billing::saldosfiltro::listarcoberesta, &billing::saldosfiltro::listaobra,
             con({todasCober}, coberturas(), 0)),
        caso(&billing::contables::listarcobercontab, &billing::contables::listao2,
             con({todasCober}, coberturas(), 0)),
        caso(&reports::estadisticas2::listarcoberturasestadisticas2, &reports::estadisticas2::cobertura,
             con({{"<Todas las Coberturas Médicas>", -1}}, coberturas(), 0)),
        caso(&reports::estadisticas2::listarcoberturasestadisticas2, &reports::estadisticas2::cobertura2,
             con({{"<Todas las Coberturas Médicas>", -1}}, coberturas(), 0)),
        // The other lookup lists.
        caso(&billing::contable::listarlisderivadores, &billing::contable::lisderivadores,
             con({{"<Todos los derivadores>", -1}, {"<Derivador No Ingresado>", 0}},
                 {{"Dr. Ríos", derivador}}, 0)),
        caso(&billing::contable::listarpracticas, &billing::contable::lispracticas,
             con({{"<Todas las prácticas>", -1},
                  {"<Seleccionar varias prácticas>", 0},
                  {"<Práctica No Ingresada>", 0}},
                 practicas, 0)),
        caso(&billing::sesiones::listarpracticas, &billing::sesiones::lispracticas,
             con({{"<Todas las prácticas>", -1}, {"<Práctica No Ingresada>", 0}}, practicas, 0)),
        caso(&reports::estadisticas2::listarmotivosturnos, &reports::estadisticas2::motivo,
             con({{"<Todos los Motivos>", 0}}, {{"Urgencia", urgencia}, {"Control", chequeo}}, 0)),
        caso(&reports::estadisticas2::listarciudadesreporte, &reports::estadisticas2::ciudad,
             con({{"<Todas las Ciudades>", -1}, {"<Ciudad Sin Identificar>", 0}},
                 {{"Azul", azul}, {"Salta", salta}}, 0)),
    };
    for (const CasoLista& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(prueba::contenido(caso.llenar()), caso.esperado);
    }
    EXPECT_TRUE(platform::dialogos::mostrados().empty());
}

TEST_P(Listas, ListasOcultasYDeCasillas) {
    ventana<billing::contable>().listarcoberesta();
    ventana<billing::contable>().listarpracticas();
    EXPECT_EQ(prueba::contenido((*ventana<billing::contable>().coberturasselec)).entradas, coberturas());
    EXPECT_EQ(prueba::contenido((*ventana<billing::contable>().practicasselec)).entradas,
              (std::vector<std::pair<QString, int>>{{"(A1)  Consulta", consulta}, {"(B2)  Eco", eco}}));

    ventana<billing::caja>().listardoctorescaja();
    ventana<billing::caja>().listarcobercaja();
    auto& medicos = (*ventana<billing::caja>().lisdocto3);
    auto& cober = (*ventana<billing::caja>().liscober);
    EXPECT_EQ(prueba::contenido(medicos),
              con({{"<TODO>", -1}, {"<Médico sin Identificar>", 0}},
                  {{"Ana Ruiz", ana}, {"Carla Dos", carla}, {"Zoe Paz", zoe}}, 0));
    EXPECT_EQ(prueba::contenido(cober),
              con({{"<TODO>", -1}, {"<Sin Cobertura Médica>", 0}}, coberturas(), 0));
    for (Lista* lista : {&medicos, &cober})
        for (int i = 0; i < lista->cantidad(); ++i)
            EXPECT_EQ(lista->seleccionado(i), i == 0) << i;
}

TEST_P(Listas, LaCajaFiltraPorSucursalSoloConLaCajaLista) {
    auto& sucursal = (*ventana<billing::caja>().lissucursal);
    auto& usuarios = (*ventana<billing::caja>().lisdocto4);
    auto& medicos = (*ventana<billing::caja>().lisdocto3);
    (*ventana<billing::caja>().usuariosmedicos).setChecked(true); // lists the professionals at once
    EXPECT_EQ(prueba::contenido(usuarios),
              con({{"<TODOS LOS USUARIOS>", -1}, {"<Usuario sin Identificar>", 0}}, profesionales(), 0));

    billing::caja::cajalista = 0;
    sucursal.asignarIndice(3); // branch 2, while the lists are being prepared
    EXPECT_EQ(usuarios.cantidad(), 4);
    billing::caja::cajalista = 1;
    sucursal.asignarIndice(2); // branch 1
    EXPECT_EQ(prueba::contenido(usuarios),
              con({{"<TODOS LOS USUARIOS>", -1}, {"<Usuario sin Identificar>", 0}}, {{"Ana Ruiz", ana}}, 0));
    EXPECT_EQ(prueba::contenido(medicos).entradas,
              (std::vector<std::pair<QString, int>>{
                  {"<TODO>", -1}, {"<Médico sin Identificar>", 0}, {"Ana Ruiz", ana}}));
    EXPECT_EQ(billing::caja::cajalista, 1);
}

TEST_P(Listas, ListasDeFiltrosDePacientes) {
    const auto filtros = [this](const Combo& coberfiltro, const Combo& ciudad) {
        EXPECT_EQ(prueba::contenido(coberfiltro), con({{"<Todas>", -1}}, coberturas(), 0));
        EXPECT_EQ(prueba::contenido(ciudad), con({{"<Todas>", -1}}, {{"Azul", azul}, {"Salta", salta}}, 0));
    };
    {
        SCOPED_TRACE("elecpaci");
        auto& v = ventana<patients::elecpaci>();
        v.listarlistaselec(1);
        v.listarlistaselec(9);
        filtros(*v.coberfiltro, *v.ciudad);
    }
    {
        SCOPED_TRACE("listados");
        auto& v = ventana<patients::listados>();
        v.listarlistaslistado(1);
        v.listarlistaslistado(9);
        filtros(*v.coberfiltro, *v.ciudad);
    }
    // A failing list leaves the window usable and says nothing.
    cn().ejecutar(QStringLiteral("DROP TABLE [Lista Ciudad]"));
    EXPECT_NO_THROW(ventana<patients::elecpaci>().listarlistaselec(9));
    EXPECT_TRUE(platform::dialogos::mostrados().empty());
}

TEST_P(Listas, ProfesionalesDeLaAgendaPorSucursalYOrden) {
    auto& lisdocto = (*ventana<agenda::agendas>().lisdocto);
    (*ventana<agenda::agendas>().ordenarnom).setChecked(true); // stores the order and lists
    EXPECT_EQ(core::registrosetup.ordenmedicosagenda, 0);
    // Any branch: Carla has none. Zoe is the secretary's professional.
    EXPECT_EQ(prueba::contenido(lisdocto), (Contenido{{{"Ana Ruiz", ana}, {"Zoe Paz - Clínica", zoe}}, 1}));
    (*ventana<agenda::agendas>().ordenarespe).setChecked(true);
    EXPECT_EQ(core::registrosetup.ordenmedicosagenda, 1);
    EXPECT_EQ(prueba::contenido(lisdocto), (Contenido{{{"Ana Ruiz", ana}, {"Clínica - Zoe Paz", zoe}}, 1}));
    (*ventana<agenda::agendas>().sucursal).asignarIndice(3);
    core::leersetup();
    EXPECT_EQ(core::registrosetup.sucursalagenda, 3);
    EXPECT_EQ(prueba::contenido(lisdocto), (Contenido{{{"<NO SE ENCONTRARON MÉDICOS>", -1}}, 0}));
}

TEST_P(Listas, CategoriasDeRecursos) {
    auto& boton = (*ventana<catalogs::graficos>().abmcate);
    ventana<catalogs::graficos>().listarcategorias();
    EXPECT_FALSE(boton.isEnabled());
    const int videos = agregar("Recursos Categoria", {{"nombre", QStringLiteral("Videos ")}});
    const int laminas = agregar("Recursos Categoria", {{"nombre", QStringLiteral("Láminas")}});
    ventana<catalogs::graficos>().listarcategorias();
    EXPECT_EQ(prueba::contenido((*ventana<catalogs::graficos>().categoria)),
              (Contenido{{{"Láminas", laminas}, {"Videos", videos}}, 0}));
    EXPECT_TRUE(boton.isEnabled());
}

TEST_P(Listas, SinBaseLosLlenadoresNoTocanSusListas) {
    ventana<billing::saldosfiltro>().listarcoberesta();
    cn().ejecutar(QStringLiteral("DROP TABLE CIE10"));
    platform::dialogos::usarGuion(); // the server asks to reconnect: No
    ventana<billing::saldosfiltro>().listarlisdocto();
    ventana<billing::saldosfiltro>().listarcoberesta();
    EXPECT_EQ((*ventana<billing::saldosfiltro>().lisdocto).cantidad(), 0);
    EXPECT_EQ((*ventana<billing::saldosfiltro>().listaobra).cantidad(), 4);
    EXPECT_FALSE(platform::dialogos::mostrados().empty()); // the check told why
}

INSTANTIATE_TEST_SUITE_P(Motores, Listas, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
