// Which window the front desk sees: openers come back when what they opened closes, a window opened
// while its opener waits disabled stays in front of it, and the background stays below.

#include "agenda/agendahorarios.h"
#include "agenda/agendanuevoturno.h"
#include "agenda/agendastodas.h"
#include "config/configuracion.h"
#include "config/encabezados.h"
#include "core/visores.h"
#include "entorno_escritorio.h"
#include "patients/elecpaci.h"
#include "patients/nuevopaci.h"
#include "shell/fondo.h"

#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>

namespace {

using namespace prueba;

class Frente : public EntornoEscritorio {
protected:
    void SetUp() override {
        EntornoEscritorio::SetUp();
        if (HasFatalFailure()) return;
        // Every day from 08:00 to 20:00, so that today has free slots.
        Fila horario{{"iddoctor", usuario()},
                     {"fechadesde", QDate(2000, 1, 1)},
                     {"fechahasta", QDate(2100, 12, 31)},
                     {"cantidadsobreturnos", -1},
                     {"cantidadsobreturnoshora", -1}};
        for (const char* dia : {"Do", "Lu", "Ma", "Mi", "Ju", "Vi", "Sa"}) {
            horario[QStringLiteral("%1MaDesde").arg(QLatin1String(dia))] =
                QDateTime(QDate(1899, 12, 30), QTime(8, 0));
            horario[QStringLiteral("%1MaHasta").arg(QLatin1String(dia))] =
                QDateTime(QDate(1899, 12, 30), QTime(20, 0));
        }
        for (int d = 1; d <= 7; ++d)
            horario[QStringLiteral("durtur%1").arg(d)] = 20;
        agregar("Agenda Turnos Horarios", horario);
        agregar("Pacientes",
                {{"NroHC", 7}, {"Apellido", QStringLiteral("PEREZ")}, {"Nombres", QStringLiteral("JUAN")}});
        agenda().listarturnos();
        ASSERT_TRUE(esperar([] { return alFrente(agenda()); })) << "the start window";
    }

    // The day view as its user left it: maximised.
    static void maximizarAgenda() {
        marco(agenda()).showMaximized();
        ASSERT_TRUE(esperar([] { return marco(agenda()).isMaximized() && alFrente(agenda()); }));
    }
};

// Closing what the day view opened gives the day view back, maximised as its user left it.
TEST_P(Frente, CerrarLoQueAbrioLaAgendaLaDevuelveAlFrente) {
    struct Caso {
        const char* nombre;
        std::function<core::Ventana*()> abrir;
    };
    const Caso casos[] = {
        {"visor",
         [] {
             agenda().imprimirlibres_Click();
             return core::ventanas().buscar(QStringLiteral("ventanavisor3"));
         }},
        {"plantillas",
         [] {
             agenda().plantillatur_Click(1);
             return static_cast<core::Ventana*>(core::cargada<agenda::agendahorarios2>());
         }},
        {"todas",
         [] {
             agenda().botagentodas_Click();
             return static_cast<core::Ventana*>(core::cargada<agenda::agendastodas>());
         }},
    };
    ASSERT_NO_FATAL_FAILURE(maximizarAgenda());
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        core::Ventana* abierta = caso.abrir();
        ASSERT_TRUE(abierta);
        ASSERT_TRUE(esperar([abierta] { return alFrente(*abierta); }));
        EXPECT_TRUE(marco(agenda()).isVisible());
        marco(*abierta).close();
        EXPECT_TRUE(esperar([] { return alFrente(agenda()); }));
        EXPECT_TRUE(marco(agenda()).isMaximized());
        EXPECT_TRUE(mapeadaX(principal().winId()));
    }
    // The first click on the day view that came back acts on the control clicked.
    QCheckBox& casilla = *agenda().faltodosveces12meses;
    const bool antes = casilla.isChecked();
    clicX(casilla.mapToGlobal(QPoint(8, casilla.height() / 2)));
    EXPECT_TRUE(esperar([&casilla, antes] { return casilla.isChecked() != antes; }));
}

// A branch window over the configuration, each closing path giving the configuration back.
TEST_P(Frente, CerrarUnaVentanaDeSucursalDevuelveLaConfiguracion) {
    auto& c = core::ventana<config::configuracion>();
    core::centrarventana(c);
    c.mostrar();
    ASSERT_TRUE(esperar([&c] { return alFrente(c); }));
    c.definirencabezados_Click();
    auto* e = core::cargada<config::encabezados>();
    ASSERT_TRUE(e);
    ASSERT_TRUE(esperar([e] { return alFrente(*e); }));
    EXPECT_FALSE(c.isEnabled());
    marco(*e).close();
    EXPECT_TRUE(esperar([&c] { return alFrente(c); }));
}

// The booking chain: the dialog stays over the day view and the main window, the chooser over the
// dialog, and the dialog is in front again after "Elegir Paciente" and after a new patient's save.
TEST_P(Frente, ElDialogoDeTurnoQuedaAdelanteDeSuCadena) {
    auto& v = agenda();
    v.lista->asignarFila(1);
    v.lista->asignarFilaSel(1);
    v.nuevo_Click();
    auto& d = core::ventana<agenda::agendanuevoturno>();
    ASSERT_TRUE(esperar([&d] { return alFrente(d); }));

    // A click on the waiting day view raises the dialog, not the day view over it.
    const QPoint enAgenda = marco(v).mapToGlobal(QPoint(marco(v).width() - 20, marco(v).height() - 20));
    ASSERT_FALSE(d.frameGeometry().contains(enAgenda));
    clicX(enAgenda);
    QTest::qWait(300);
    EXPECT_TRUE(esperar([&d] { return alFrente(d); }));

    d.pacientes_Click();
    auto* elector = core::cargada<patients::elecpaci>();
    ASSERT_TRUE(elector);
    ASSERT_TRUE(esperar([elector] { return alFrente(*elector); })) << "the chooser in front of the dialog";
    elector->apellidoredu->setText(QStringLiteral("PEREZ"));
    elector->abrir();
    ASSERT_GT(elector->listapaci->filas(), 1);
    elector->listapaci->asignarFila(1);
    elector->aceptar->click();
    EXPECT_TRUE(esperar([&d] { return alFrente(d); })) << "after Elegir Paciente";
    EXPECT_EQ(d.nrohc->Tag, QStringLiteral("7"));

    d.pacientes_Click();
    elector = core::cargada<patients::elecpaci>();
    ASSERT_TRUE(elector);
    ASSERT_TRUE(esperar([elector] { return alFrente(*elector); }));
    elector->nuevo->click();
    auto* nuevo = core::cargada<patients::nuevopaci>();
    ASSERT_TRUE(nuevo);
    ASSERT_TRUE(esperar([nuevo] { return alFrente(*nuevo); }));
    nuevo->apellidor->setText(QStringLiteral("GOMEZ"));
    nuevo->nombresr->setText(QStringLiteral("LUCIA"));
    nuevo->guardar->click();
    EXPECT_TRUE(esperar([&d] { return alFrente(d); })) << "after Nuevo Paciente and Guardar";
    EXPECT_FALSE(v.isEnabled());
    d.cancelar_Click();
    EXPECT_TRUE(esperar([] { return alFrente(agenda()); }));
}

// A click on a disabled window of the work area brings forward the window it waits on.
TEST_P(Frente, UnClicEnLaAgendaQueEsperaTraeLaVentanaAbierta) {
    agenda().plantillatur_Click(1);
    auto* plantillas = core::cargada<agenda::agendahorarios2>();
    ASSERT_TRUE(plantillas);
    ASSERT_TRUE(esperar([plantillas] { return alFrente(*plantillas); }));
    QWidget& m = marco(agenda());
    const QRect fuera = QRect(marco(*plantillas).pos(), marco(*plantillas).size());
    QPoint punto(m.width() - 15, 10); // the day view's title bar, right end
    ASSERT_FALSE(fuera.contains(m.mapTo(area().viewport(), punto)));
    clicX(m.mapToGlobal(punto));
    QTest::qWait(300);
    EXPECT_TRUE(esperar([plantillas] { return alFrente(*plantillas); }));
}

// The background picture window stays below the work windows whatever the user does.
TEST_P(Frente, ElFondoQuedaDebajoDeTodo) {
    auto* f = core::cargada<shell::fondo>();
    ASSERT_TRUE(f);
    const auto debajo = [f] {
        const auto marcos = area().subWindowList(QMdiArea::StackingOrder);
        return !marcos.isEmpty() && marcos.front() == &marco(*f) && area().activeSubWindow() != &marco(*f);
    };
    EXPECT_TRUE(debajo());
    agenda().botagentodas_Click();
    auto* todas = core::cargada<agenda::agendastodas>();
    ASSERT_TRUE(todas);
    marco(*todas).close();
    EXPECT_TRUE(esperar([] { return alFrente(agenda()); }));
    EXPECT_TRUE(debajo());
    marco(agenda()).close();
    EXPECT_TRUE(esperar(debajo));
    area().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(&marco(*f)));
    EXPECT_TRUE(esperar(debajo)) << "activated by code, it hands the input on";
}

INSTANTIATE_TEST_SUITE_P(Escritorio, Frente, ::testing::Values(MotorPrueba::Sqlite), nombreMotor);

} // namespace
