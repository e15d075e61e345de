#include "entorno_listados.h"

#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

using namespace prueba;

struct CasoFiltro {
    const char* nombre;
    std::function<void(listados&, const EntornoListados&)> elegir;
    QStringList esperados; // NroHC of the rows, by NroHC
};

const int anio = QDate::currentDate().year();

const std::vector<CasoFiltro>& casosFiltro() {
    static const std::vector<CasoFiltro> casos = {
        {"SinFiltro", [](listados&, const EntornoListados&) {}, {"1", "1", "2", "3", "4"}},
        {"Activos",
         [](listados& v, const EntornoListados&) { v.activos->setChecked(true); },
         {"1", "1", "3", "4"}},
        {"Inactivos", [](listados& v, const EntornoListados&) { v.inactivos->setChecked(true); }, {"2"}},
        {"Embarazadas", [](listados& v, const EntornoListados&) { v.embasi->setChecked(true); }, {"1", "1"}},
        {"NoEmbarazadas",
         [](listados& v, const EntornoListados&) { v.embano->setChecked(true); },
         {"2", "3", "4"}},
        {"UltimaConsultaMayo2024",
         [](listados& v, const EntornoListados&) {
             v.consulyear->setText(QStringLiteral("2024"));
             v.comboconsul->asignarIndice(5);
         },
         {"1", "1", "3"}},
        {"UltimaConsultaMayo2023",
         [](listados& v, const EntornoListados&) {
             v.consulyear->setText(QStringLiteral("2023"));
             v.comboconsul->asignarIndice(5);
         },
         {"4"}},
        {"UltimaConsultaSinAnio",
         [](listados& v, const EntornoListados&) {
             v.consulyear->clear();
             v.comboconsul->asignarIndice(5);
         },
         {}},
        {"DiaDeCumpleanios",
         [](listados& v, const EntornoListados&) { v.diacumple->asignarIndice(4); },
         {"2", "4"}},
        {"MesDeCumpleanios",
         [](listados& v, const EntornoListados&) { v.combocumple->asignarIndice(3); },
         {"1", "1", "4"}},
        {"DiaYMesDeCumpleanios",
         [](listados& v, const EntornoListados&) {
             v.diacumple->asignarIndice(4);
             v.combocumple->asignarIndice(3);
         },
         {"4"}},
        {"Mujeres", [](listados& v, const EntornoListados&) { v.sexo->asignarIndice(1); }, {"1", "1", "3"}},
        {"Hombres", [](listados& v, const EntornoListados&) { v.sexo->asignarIndice(2); }, {"2", "4"}},
        {"CoberturaNoSabe",
         [](listados& v, const EntornoListados&) { v.nosabecober->setChecked(true); },
         {"3"}},
        {"SinCobertura", [](listados& v, const EntornoListados&) { v.nocober->setChecked(true); }, {"2"}},
        {"ConCobertura",
         [](listados& v, const EntornoListados&) { v.sicober->setChecked(true); },
         {"1", "1", "4"}},
        {"ConCoberturaB",
         [](listados& v, const EntornoListados&) {
             v.coberfiltro->asignarIndice(2);
             v.sicober->setChecked(true);
         },
         {"4"}},
        {"CoberturaElegidaSinSi",
         [](listados& v, const EntornoListados&) { v.coberfiltro->asignarIndice(2); },
         {"1", "1", "2", "3", "4"}},
        {"Ciudad", [](listados& v, const EntornoListados&) { v.ciudad->asignarIndice(1); }, {"1", "1"}},
        {"EdadDesde",
         [](listados& v, const EntornoListados&) { v.edad1->asignarIndice(anio - 1985); },
         {"1", "1"}},
        {"EdadHasta",
         [](listados& v, const EntornoListados&) { v.edad2->asignarIndice(anio - 1985); },
         {"2", "4"}},
        {"EdadDesdeMayorQueHasta",
         [](listados& v, const EntornoListados&) {
             v.edad1->asignarIndice(anio - 1985);
             v.edad2->asignarIndice(anio - 1995);
         },
         {}},
        {"TurnoDelDia",
         [](listados& v, const EntornoListados&) {
             v.fechaturno->setText(QStringLiteral("03/02/2026"));
             v.listarlis_Click();
         },
         {"2"}},
        {"SoloAltaOnline",
         [](listados& v, const EntornoListados&) { v.solopaciweb->setChecked(true); },
         {"1", "1"}},
        {"ActivasMujeresNoEmbarazadas",
         [](listados& v, const EntornoListados&) {
             v.activos->setChecked(true);
             v.sexo->asignarIndice(1);
             v.embano->setChecked(true);
         },
         {"3"}},
    };
    return casos;
}

class ListadoFiltros : public EntornoListados {};

TEST_P(ListadoFiltros, CadaFiltroYAlgunosJuntos) {
    cargarPacientes();
    for (const CasoFiltro& caso : casosFiltro()) {
        SCOPED_TRACE(caso.nombre);
        auto& v = abrir();
        caso.elegir(v, *this);
        EXPECT_EQ(columna(v, 1), caso.esperados);
        EXPECT_EQ(v.totpacenc->text(), QStringLiteral("%1 de 4").arg(caso.esperados.size()));
        EXPECT_EQ(v.imprimir->isEnabled(), !caso.esperados.isEmpty());
        EXPECT_EQ(v.imprimirhistorial->isEnabled(), !caso.esperados.isEmpty());
        EXPECT_TRUE(dialogos::mostrados().empty());
        v.descargar();
    }
}

// The 21 cells of a row as the grid shows them.
TEST(TextoCelda, FechasComoElListadoLasEscribe) {
    using platform::db::FechaReloj;
    using platform::db::Valor;
    const struct {
        Valor valor;
        const char* texto;
    } casos[] = {
        {Valor(), ""},
        {Valor(QStringLiteral("a\tb")), "a\tb"},
        {Valor(FechaReloj{QDate(2024, 3, 7), 0}), "07/03/2024"},
        {Valor(FechaReloj{QDate(2024, 12, 31), (13 * 3600 + 5 * 60 + 9) * 1000}), "31/12/2024 13:05:09"},
        {Valor(FechaReloj{QDate(999, 1, 2), 0}), "02/01/0999"},
        {Valor(FechaReloj{}), ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(patients::textocelda(caso.valor), QString::fromUtf8(caso.texto)) << caso.texto;
}

TEST_P(ListadoFiltros, LasVeintiunColumnas) {
    cargarPacientes();
    auto& v = abrir();
    ASSERT_EQ(v.lista->columnas(), 21);
    ASSERT_EQ(v.lista->filas(), 6);
    const QDate hoy = QDate::currentDate();
    const QStringList primera{"",
                              "1",
                              "",
                              "Pérez, Ana",
                              "15/03/1980",
                              QString::number(hoy.year() - 1980),
                              "20111222",
                              "Calle 1",
                              "4444-1111",
                              "11-5555-1111",
                              "Cobertura A",
                              "OS-1",
                              "10/05/2024",
                              "Si"};
    for (int c = 0; c < primera.size(); ++c)
        EXPECT_EQ(v.lista->texto(1, c), primera[c]) << c;
    EXPECT_EQ(v.lista->texto(1, 15), QStringLiteral("ana@correo.com"));
    EXPECT_EQ(v.lista->texto(1, 16), QString::number(QDate(1980, 3, 15).daysTo(hoy)));
    EXPECT_EQ(v.lista->texto(1, 17), QString::number(QDate(2024, 5, 10).daysTo(hoy)));
    EXPECT_EQ(v.lista->texto(1, 19), QString());
    // Two open pregnancies give two rows, each with its own due date, its days and last period.
    QStringList embarazos;
    for (int fila : {1, 2})
        embarazos << QStringList(
                         {v.lista->texto(fila, 14), v.lista->texto(fila, 18), v.lista->texto(fila, 20)})
                         .join(u' ');
    embarazos.sort();
    EXPECT_EQ(embarazos,
              QStringList({" 90000 01/06/2024",
                           QStringLiteral("01/01/2025 %1 01/04/2024").arg(QDate(2025, 1, 1).daysTo(hoy))}));
    // Without a date, a finished pregnancy not joined, no coverage name.
    EXPECT_EQ(QStringList({v.lista->texto(4, 4), v.lista->texto(4, 5), v.lista->texto(4, 10),
                           v.lista->texto(4, 13), v.lista->texto(4, 14)}),
              QStringList({"", "", "", "No", ""}));
    EXPECT_EQ(v.lista->texto(3, 17), QStringLiteral("90000"));
    EXPECT_EQ(v.lista->texto(5, 2), QStringLiteral("H-4"));
    EXPECT_EQ(v.lista->anchoColumna(2), 0);
    EXPECT_GT(v.lista->anchoColumna(1), 0);
    for (int oculta : {0, 16, 17, 18, 19, 20})
        EXPECT_EQ(v.lista->anchoColumna(oculta), 0) << oculta;
}

// Filled cell by cell: tabs and line breaks in a value stay in its cell.
TEST_P(ListadoFiltros, UnTabuladorQuedaEnSuCelda) {
    agregar("Pacientes", {{"NroHC", 8},
                          {"Apellido", "Uno\tDos"},
                          {"Nombres", "Tres"},
                          {"Domicilio", "Calle 8\tPiso 2\r\nDepto B"},
                          {"Tel", "4444-8888"}});
    auto& v = abrir();
    ASSERT_EQ(v.lista->filas(), 2);
    EXPECT_EQ(QStringList({v.lista->texto(1, 3), v.lista->texto(1, 7), v.lista->texto(1, 8)}),
              QStringList({"Uno\tDos, Tres", "Calle 8\tPiso 2\r\nDepto B", "4444-8888"}));
}

TEST_P(ListadoFiltros, ContactosOcultosParaQuienLosOculta) {
    cargarPacientes();
    ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET ocultartelemail = -1 WHERE id = %1").arg(usuario()));
    auto& v = abrir();
    for (int c : {8, 9, 15})
        EXPECT_EQ(columna(v, c), QStringList(5, QStringLiteral("**********"))) << c;
    EXPECT_EQ(columna(v, 7).first(), QStringLiteral("Calle 1"));
}

// The age is a difference of calendar years, as is the range.
TEST_P(ListadoFiltros, EdadPorAniosCalendario) {
    agregar("Pacientes", {{"NroHC", 7}, {"Apellido", "Nuevo"}, {"FeNac", QDate(2025, 12, 31)}});
    patients::FiltrosListado f;
    f.edad1 = 1;
    f.edad2 = 1;
    const QString sql =
        patients::sentencialistado(f, core::dialectosql, core::concatenadorsql, false, QDate(2026, 1, 1));
    Registros rs(core::conexion, sql);
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs.valorEn(5).aEntero(), 1);
    EXPECT_EQ(rs.valorEn(16).aEntero(), 1);
}

TEST_P(ListadoFiltros, ConsultaEnUnMesConElAnioVacioNoListaANadie) {
    cargarPacientes();
    auto& v = abrir();
    v.consulyear->clear();
    v.comboconsul->asignarIndice(5);
    EXPECT_EQ(v.lista->filas(), 1);
    EXPECT_EQ(v.totpacenc->text(), QStringLiteral("0 de 4"));
    EXPECT_FALSE(v.imprimir->isEnabled());
    EXPECT_FALSE(v.imprimirhistorial->isEnabled());
    v.lista_DblClick(); // nothing to open
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(ListadoFiltros, FechaDeTurnoInvalida) {
    cargarPacientes();
    auto& v = abrir();
    v.show();
    v.fechaturno->setText(QStringLiteral("31/02/2026"));
    v.activos->setChecked(true);
    EXPECT_EQ(mostrados(),
              QStringList({"ERROR en la fecha...|ERROR en la Fecha del Turno.\nEl Formato de Fecha debe "
                           "ser dd/mm/aaaa"}));
    EXPECT_EQ(dialogos::mostrados().at(0).icono, dialogos::Icono::Critico);
    EXPECT_EQ(columna(v, 1), QStringList({"1", "1", "2", "3", "4"}));
    EXPECT_EQ(v.totpacenc->text(), QStringLiteral("5 de 4"));
    EXPECT_EQ(v.focusWidget(), v.fechaturno);
}

TEST_P(ListadoFiltros, MasDeDieciochoMilFilas) {
    cargarPacientes();
    auto& v = abrir();
    // 18,001 patients besides the fixture's.
    platform::db::enTransaccion(core::conexion, [] {
        for (int desde = 100; desde < 100 + listados::kFilasMaximas + 1; desde += 500) {
            QStringList filas;
            for (int n = desde; n < std::min(desde + 500, 100 + listados::kFilasMaximas + 1); ++n)
                filas << QStringLiteral("(%1,'X%1',0,0)").arg(n);
            core::conexion.ejecutar(
                QStringLiteral("INSERT INTO [Pacientes] (NroHC,Apellido,pacienteinactivo,Embarazo) "
                               "VALUES ") +
                filas.join(u','));
        }
    });
    v.listarlis_Click();
    EXPECT_EQ(mostrados(),
              QStringList({"Atención...|Sólo se pueden visualizar hasta 18 mil registros. Filtre el "
                           "listado aplicando algunos parámetros de búsqueda."}));
    EXPECT_EQ(v.totpacenc->text(), QStringLiteral("5 de 4"));
    dialogos::usarGuion();
    v.inactivos->setChecked(true);
    EXPECT_EQ(columna(v, 1), QStringList({"2"}));
    ejecutar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC >= 100 AND NroHC < 106"));
    v.todos->setChecked(true); // exactly the cap: listed
    EXPECT_EQ(v.lista->filas() - 1, listados::kFilasMaximas);
}

TEST_P(ListadoFiltros, CombosSinListadoListoNoListan) {
    cargarPacientes();
    auto& v = abrir();
    listados::listadolisto = 0;
    // Option buttons and the check box list whatever the flag.
    v.solopaciweb->setChecked(true);
    EXPECT_EQ(columna(v, 1), QStringList({"1", "1"}));
    v.sexo->asignarIndice(2);
    v.ciudad->asignarIndice(2);
    v.edad1->asignarIndice(3);
    v.combocumple->asignarIndice(4);
    v.comboconsul->asignarIndice(5);
    EXPECT_EQ(columna(v, 1), QStringList({"1", "1"}));
    // The year box follows the month even while the window is not ready.
    EXPECT_TRUE(v.consulyear->isEnabled());
    EXPECT_TRUE(v.labelanio->isEnabled());
    v.comboconsul->asignarIndice(0);
    EXPECT_FALSE(v.consulyear->isEnabled());
    EXPECT_FALSE(v.labelanio->isEnabled());
    listados::listadolisto = 1;
    v.embano->setChecked(true); // every filter together now
    EXPECT_EQ(columna(v, 1), QStringList());
}

TEST_P(ListadoFiltros, TeclasDeLasCajas) {
    cargarPacientes();
    auto& v = abrir();
    listados::listadolisto = 0;
    v.comboconsul->asignarIndice(5);
    v.consulyear->clear();
    QTest::keyClicks(v.consulyear, QStringLiteral("2a0x2/4"));
    EXPECT_EQ(v.consulyear->text(), QStringLiteral("2024"));
    v.comboconsul->asignarIndice(0);
    v.comboconsul->asignarIndice(5); // not ready: the list stays
    listados::listadolisto = 1;
    v.consulyear->setText(QStringLiteral("2023"));
    QTest::keyClick(v.consulyear, Qt::Key_Return);
    EXPECT_EQ(columna(v, 1), QStringList({"4"}));
    EXPECT_EQ(v.consulyear->text(), QStringLiteral("2023"));
    QTest::keyClicks(v.fechaturno, QStringLiteral("03x/02-/2026"));
    EXPECT_EQ(v.fechaturno->text(), QStringLiteral("03/02/2026"));
    EXPECT_EQ(columna(v, 1), QStringList({"4"})); // typing a date does not list
}

INSTANTIATE_TEST_SUITE_P(Motores, ListadoFiltros, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
