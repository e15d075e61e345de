#include "core/ventana_trabajo.h"
#include "patients/entorno_elecpaci.h"

#include <QHeaderView>
#include <functional>

namespace prueba {
namespace {

// Patients of the search cases (today is 01/01/2025).
class Busqueda : public Elector {
public:
    void SetUp() override {
        Elector::SetUp();
        if (HasFatalFailure()) return;
        aseguradora_ = agregar("Lista Coberturas", {{"nombre", "Salud Plus"}, {"prioridad", 0}});
        ciudad_ = agregar("Lista Ciudad", {{"nombre", "Rosario"}, {"prioridad", 0}});
        paciente(1, QStringLiteral("Pérez"), QStringLiteral("Juan"),
                 {{"DNI", "20111222"},
                  {"TelCelular", "1155"},
                  {"NroOS", "A-77"},
                  {"FeNac", QDateTime(QDate(2000, 12, 31), QTime(0, 0))},
                  {"sexo", 1},
                  {"cobertura", 1},
                  {"idcobertura", aseguradora_},
                  {"idciudad", ciudad_},
                  {"numehistoria", "HC-0120"}});
        paciente(2, QStringLiteral("O'Brien"), QStringLiteral("Ana"),
                 {{"apellido2", "Smith"},
                  {"cobertura", 2},
                  {"pacienteinactivo", -1},
                  {"numehistoria", "HC-0300"}});
        paciente(57, QStringLiteral("Gómez"), QStringLiteral("Luis"),
                 {{"apellido2", ""},
                  {"cobertura", 0},
                  {"sexo", 0},
                  {"FeNac", QDateTime(QDate(1990, 5, 5), QTime(0, 0))},
                  {"numehistoria", "HC-0121"}});
        paciente(4, QStringLiteral("Ta%rez"), QStringLiteral("Eva"), {{"DNI", "30999888"}, {"cobertura", 0}});
    }
    static QString total() { return QString::number(contar(QStringLiteral("SELECT id FROM [Pacientes]"))); }
    int aseguradora_ = 0;
    int ciudad_ = 0;
};

struct CasoBusqueda {
    const char* nombre;
    std::function<void(elecpaci&)> preparar;
    QStringList esperados;
};

void amplio(elecpaci& v) {
    v.opcionampli->setChecked(true);
    v.opcionampli->click();
}

TEST_P(Busqueda, TablaDeCondiciones) {
    const std::vector<CasoBusqueda> casos{
        {"reducido apellido",
         [](elecpaci& v) { v.apellidoredu->setText(QStringLiteral(" rez ")); },
         {"Pérez, Juan", "Ta%rez, Eva"}},
        {"reducido busca inactivos",
         [](elecpaci& v) { v.nombresredu->setText(QStringLiteral("an")); },
         {"O'Brien Smith, Ana", "Pérez, Juan"}},
        {"reducido documento",
         [](elecpaci& v) { v.dniredu->setText(QStringLiteral("999")); },
         {"Ta%rez, Eva"}},
        {"numero con letras busca su comienzo",
         [](elecpaci& v) { v.numehistoriaredu->setText(QStringLiteral("57abc")); },
         {"Gómez, Luis"}},
        {"solo letras busca el 0",
         [](elecpaci& v) { v.numehistoriaredu->setText(QStringLiteral("abc")); },
         {}},
        {"apostrofo",
         [](elecpaci& v) { v.apellidoredu->setText(QStringLiteral("O'B")); },
         {"O'Brien Smith, Ana"}},
        {"comodines siguen siendo comodines",
         [](elecpaci& v) { v.apellidoredu->setText(QStringLiteral("T_%z")); },
         {"Ta%rez, Eva"}},
        {"amplio activos por omision", amplio, {"Gómez, Luis", "Pérez, Juan", "Ta%rez, Eva"}},
        {"amplio inactivos",
         [](elecpaci& v) {
             amplio(v);
             v.inactivos->setChecked(true);
         },
         {"O'Brien Smith, Ana"}},
        {"amplio segundo apellido",
         [](elecpaci& v) {
             amplio(v);
             v.todos->setChecked(true);
             v.apellido2->setText(QStringLiteral("mit"));
         },
         {"O'Brien Smith, Ana"}},
        {"amplio celular y afiliado",
         [](elecpaci& v) {
             amplio(v);
             v.telcel->setText(QStringLiteral("15"));
             v.nroos->setText(QStringLiteral("77"));
         },
         {"Pérez, Juan"}},
        {"fecha de nacimiento",
         [](elecpaci& v) {
             amplio(v);
             v.fecnac->setText(QStringLiteral("05/05/1990"));
         },
         {"Gómez, Luis"}},
        {"sexo",
         [](elecpaci& v) {
             amplio(v);
             v.sexo->asignarIndice(2);
         },
         {"Pérez, Juan"}},
        {"31/12/2000 tiene 25 el 01/01/2025",
         [](elecpaci& v) {
             amplio(v);
             v.edad1->asignarIndice(25);
             v.edad2->asignarIndice(25);
         },
         {"Pérez, Juan"}},
        {"31/12/9999 nunca pasa un minimo",
         [](elecpaci& v) {
             amplio(v);
             v.edad1->asignarIndice(1);
         },
         {"Gómez, Luis", "Pérez, Juan"}},
        {"31/12/9999 siempre pasa un maximo",
         [](elecpaci& v) {
             amplio(v);
             v.edad2->asignarIndice(20);
         },
         {"Ta%rez, Eva"}},
        {"edades cruzadas no encuentran nada",
         [](elecpaci& v) {
             amplio(v);
             v.edad1->asignarIndice(30);
             v.edad2->asignarIndice(20);
         },
         {}},
        {"cobertura si con todas las aseguradoras",
         [](elecpaci& v) {
             amplio(v);
             v.sicober->setChecked(true);
         },
         {"Pérez, Juan"}},
        {"cobertura no",
         [](elecpaci& v) {
             amplio(v);
             v.todos->setChecked(true);
             v.nocober->setChecked(true);
         },
         {"O'Brien Smith, Ana"}},
        {"cobertura n/s",
         [](elecpaci& v) {
             amplio(v);
             v.nosabecober->setChecked(true);
         },
         {"Gómez, Luis", "Ta%rez, Eva"}},
        {"aseguradora con todas",
         [this](elecpaci& v) {
             amplio(v);
             core::elegirDato(*v.coberfiltro, aseguradora_, 0, 1);
         },
         {"Pérez, Juan"}},
        {"ciudad",
         [this](elecpaci& v) {
             amplio(v);
             core::elegirDato(*v.ciudad, ciudad_, 0, 1);
         },
         {"Pérez, Juan"}},
    };
    for (const CasoBusqueda& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        descargar(QStringLiteral("elecpaci"));
        elecpaci& v = abrirElector();
        caso.preparar(v);
        v.abrir();
        EXPECT_EQ(nombres(v), caso.esperados);
        EXPECT_TRUE(dialogos::mostrados().empty());
        EXPECT_EQ(v.totpacenc->text(),
                  QString::number(caso.esperados.size()) + QStringLiteral(" de ") + total());
        EXPECT_EQ(v.aceptar->isEnabled(), !caso.esperados.isEmpty());
        EXPECT_EQ(v.resulbus->isHidden(), true);
    }
}

TEST_P(Busqueda, SinCondicionNoConsultaYMuestraLaAyuda) {
    elecpaci& v = abrirElector();
    EXPECT_FALSE(v.resulbus->isHidden());
    EXPECT_EQ(v.listapaci->filas(), 1);
    EXPECT_EQ(v.totpacenc->text(), QStringLiteral("0 de ") + total());
    EXPECT_FALSE(v.aceptar->isEnabled());
    EXPECT_FALSE(v.eliminar->isEnabled());
    // "Todos" and nothing typed in the ample set is no condition either.
    amplio(v);
    v.todos->setChecked(true);
    v.abrir();
    EXPECT_FALSE(v.resulbus->isHidden());
    EXPECT_EQ(v.listapaci->filas(), 1);
}

TEST_P(Busqueda, ModoNumeroDeHistoria) {
    config(QStringLiteral("nuidhc = 1"));
    elecpaci& v = abrirElector();
    v.numehistoriaredu->setText(QStringLiteral("12"));
    v.abrir();
    EXPECT_EQ(nombres(v), QStringList({"Gómez, Luis", "Pérez, Juan"}));
    EXPECT_EQ(v.listapaci->texto(1, 1), QStringLiteral("HC-0121"));
    EXPECT_EQ(v.listapaci->texto(1, 0), QStringLiteral("57"));
    EXPECT_EQ(v.titulonumehistoriaredu->text(), QStringLiteral("Nº Historia Clínica: "));
    config(QStringLiteral("nuidhc = 0, reemplazoid = 'Legajo'"));
    v.abrir();
    EXPECT_TRUE(nombres(v).isEmpty()); // "12" is the key 12 now
    EXPECT_EQ(v.titulonumehistoriaredu->text(), QStringLiteral("Legajo: "));
}

TEST_P(Busqueda, SaldosYEnmascarado) {
    const int orden =
        agregar("Pacientes Ordenes",
                {{"NroPaci", 1}, {"costo", 1000.0}, {"fecha", QDateTime(QDate(2024, 6, 1), QTime(0, 0))}});
    agregar("Pacientes Pagos", {{"NroPaci", 1},
                                {"idorden", orden},
                                {"quien", "P"},
                                {"importe", 400.0},
                                {"fecha", QDateTime(QDate(2024, 6, 2), QTime(0, 0))}});
    agregar("Pacientes Pagos", {{"NroPaci", 1},
                                {"idorden", orden},
                                {"quien", "O"},
                                {"importe", 600.0},
                                {"fecha", QDateTime(QDate(2024, 6, 2), QTime(0, 0))}});
    const int nueva =
        agregar("Pacientes Ordenes",
                {{"NroPaci", 1}, {"costo", 1234567.5}, {"fecha", QDateTime(QDate(2025, 1, 1), QTime(0, 0))}});
    agregar("Pacientes Pagos", {{"NroPaci", 1},
                                {"idorden", nueva},
                                {"quien", "P"},
                                {"importe", 0.25},
                                {"fecha", QDateTime(QDate(2025, 1, 1), QTime(0, 0))}});
    elecpaci& v = abrirElector();
    v.apellidoredu->setText(QStringLiteral("Pérez"));
    v.abrir();
    ASSERT_EQ(v.listapaci->filas(), 2);
    EXPECT_EQ(v.listapaci->texto(1, 5), QStringLiteral("1.235.167,25"));
    EXPECT_EQ(v.listapaci->texto(1, 4), QStringLiteral("1155"));
    config(QStringLiteral("versaldoanioactual = 1"));
    v.abrir();
    EXPECT_EQ(v.listapaci->texto(1, 5), QStringLiteral("1.234.567,25"));
    ejecutar(QStringLiteral("DELETE FROM [Pacientes Ordenes] WHERE id = %1").arg(nueva));
    ejecutar(QStringLiteral("DELETE FROM [Pacientes Pagos] WHERE idorden = %1").arg(nueva));
    config(QStringLiteral("versaldoanioactual = 0"));
    usuarioConfig(QStringLiteral("ocultartelemail = -1"));
    v.abrir();
    EXPECT_EQ(v.listapaci->texto(1, 5), QStringLiteral("600,00"));
    EXPECT_EQ(v.listapaci->texto(1, 4), QStringLiteral("**********"));
}

TEST_P(Busqueda, FechaMalaConservaLaBusquedaAnterior) {
    elecpaci& v = abrirElector();
    amplio(v);
    v.abrir();
    ASSERT_EQ(v.listapaci->filas(), 4);
    v.fecnac->setText(QStringLiteral("31/02/2020"));
    v.abrir();
    EXPECT_EQ(
        mostrados(),
        QStringList{QStringLiteral(
            "Error...|La fecha de nacimiento ingresada es incorrecta, debe ser del tipo ' dd/mm/aaaa'.")});
    EXPECT_EQ(v.listapaci->filas(), 4);
    EXPECT_TRUE(v.aceptar->isEnabled());
}

TEST_P(Busqueda, UnTabuladorOSaltoEnUnValorQuedaEnSuCelda) {
    paciente(9, QStringLiteral("Zeta\tUno"), QStringLiteral("Dos\r\nTres"), {{"DNI", "1\t2"}});
    paciente(10, QStringLiteral("Zeta"), QStringLiteral("Final"));
    elecpaci& v = abrirElector();
    v.apellidoredu->setText(QStringLiteral("Zeta"));
    v.abrir();
    ASSERT_EQ(v.listapaci->filas(), 3);
    EXPECT_EQ(v.listapaci->texto(2, 0), QStringLiteral("9"));
    EXPECT_EQ(v.listapaci->texto(2, 2), QStringLiteral("Zeta\tUno, Dos\r\nTres"));
    EXPECT_EQ(v.listapaci->texto(2, 3), QStringLiteral("1\t2"));
    EXPECT_EQ(v.listapaci->texto(1, 0), QStringLiteral("10"));
}

TEST_P(Busqueda, UnErrorDejaLaGrillaVacia) {
    elecpaci& v = abrirElector();
    v.apellidoredu->setText(QStringLiteral("rez"));
    v.abrir();
    ASSERT_EQ(v.listapaci->filas(), 3);
    ejecutar(QStringLiteral("DROP TABLE [Pacientes Pagos]"));
    v.abrir();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_EQ(v.listapaci->filas(), 1);
    EXPECT_FALSE(v.aceptar->isEnabled());
    EXPECT_FALSE(v.eliminar->isEnabled());
}

TEST_P(Busqueda, MasDeCincuentaMilFilasNoSeMuestran) {
    platform::db::enTransaccion(core::conexion, [] {
        for (int bloque = 0; bloque < 51; ++bloque) {
            QStringList filas;
            for (int i = 0; i < 1000; ++i) {
                const int n = 1000 + bloque * 1000 + i;
                filas << QStringLiteral("(%1, 'Masa', 'N%1', 0)").arg(n);
            }
            ejecutar(QStringLiteral(
                         "INSERT INTO [Pacientes] (NroHC, Apellido, Nombres, pacienteinactivo) VALUES ") +
                     filas.join(u','));
        }
    });
    elecpaci& v = abrirElector();
    v.apellidoredu->setText(QStringLiteral("Masa"));
    v.abrir();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral("Atención...|Sólo se pueden visualizar hasta 50 mil registros. "
                                         "Filtre el listado aplicando algunos parámetros de búsqueda.")});
    EXPECT_EQ(v.listapaci->filas(), 1);
    EXPECT_FALSE(v.aceptar->isEnabled());
}

TEST_P(Busqueda, EncabezadoOrdenaPorValorSiempreAscendente) {
    agregar("Pacientes Ordenes", {{"NroPaci", 57}, {"costo", 1500.0}});
    agregar("Pacientes Ordenes", {{"NroPaci", 4}, {"costo", 200.0}});
    elecpaci& v = abrirElector();
    amplio(v);
    v.abrir();
    ASSERT_EQ(v.listapaci->filas(), 4);
    for (int vez = 0; vez < 2; ++vez) {
        emit v.listapaci->horizontalHeader()->sectionClicked(5);
        EXPECT_EQ(v.listapaci->fila(), 1);
        EXPECT_EQ(v.listapaci->columnaSel(), 5);
        EXPECT_EQ(QStringList({v.listapaci->texto(1, 5), v.listapaci->texto(2, 5), v.listapaci->texto(3, 5)}),
                  QStringList({"0,00", "200,00", "1.500,00"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, Busqueda, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
