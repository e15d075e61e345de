// At 1366x768 the front desk's windows open within the work area with all their controls, and the
// day grid fills the height the day view leaves it.

#include "config/configuracion.h"
#include "core/visores.h"
#include "entorno_escritorio.h"
#include "patients/abrirficha.h"
#include "patients/elecpaci.h"
#include "patients/pacientes.h"
#include "platform/controles/comun.h"

#include <QAbstractScrollArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

using namespace prueba;

class Tamanos : public EntornoEscritorio {
protected:
    // Where a window's controls must be: the work area for a child window, else the screen's.
    static QRect lugar(core::Ventana& v) {
        QWidget& m = marco(v);
        if (m.isWindow()) return areaTrabajoX();
        return QRect(area().viewport()->mapToGlobal(QPoint(0, 0)), area().viewport()->size());
    }

    // The shown controls that stand outside `dentro`; those inside a scrolling part count by the
    // part itself, since the user scrolls to them.
    static QStringList fuera(core::Ventana& v) {
        // Inside the window's frame too: a control past its edge is cut off.
        const QRect dentro = lugar(v) & QRect(marco(v).mapToGlobal(QPoint(0, 0)), marco(v).size());
        QStringList nombres;
        QWidget& raiz = v.widget();
        for (QWidget* w : raiz.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&raiz) || w->width() <= 0 || w->height() <= 0) continue;
            bool desplazado = false;
            for (QWidget* p = w->parentWidget(); p && p != &raiz; p = p->parentWidget())
                if (auto* s = qobject_cast<QAbstractScrollArea*>(p->parentWidget()); s && s->viewport() == p)
                    desplazado = true;
            if (desplazado) continue;
            const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
            if (!dentro.contains(global))
                nombres << w->objectName() + u'@' + QString::number(global.x()) + u',' +
                               QString::number(global.y()) + u' ' + QString::number(global.width()) + u'x' +
                               QString::number(global.height());
        }
        return nombres;
    }
};

TEST_P(Tamanos, LaPantallaEsLaDeLaRecepcion) {
    const QSize pantalla = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(pantalla, QSize(1366, 768));
    EXPECT_EQ(principal().frameGeometry(), areaTrabajoX()) << "the main window opens maximised";
}

TEST_P(Tamanos, LaAgendaYSuGrillaEnElArea) {
    auto& v = agenda();
    ASSERT_TRUE(esperar([&v] { return alFrente(v); }));
    // The frame takes its contents' minimum once their layout has run.
    esperar([&v] { return fuera(v).isEmpty(); });
    EXPECT_EQ(fuera(v), QStringList());
    marco(v).showMaximized();
    ASSERT_TRUE(esperar([&v] { return marco(v).isMaximized(); }));
    QTest::qWait(100);
    EXPECT_EQ(fuera(v), QStringList());
    // The grid's minimum row height, 825 twips, unless its rows are taller.
    const int alto =
        std::max(v.lista->filas() > 1 ? v.lista->rowHeight(1) : 0, platform::controles::aPixeles(825));
    EXPECT_GE(v.lista->viewport()->height() / alto, 6) << "whole rows of the day grid";
}

// Opened again from the menu, once its lists have grown it: the frame follows its contents.
TEST_P(Tamanos, LaAgendaDesdeElMenuAbreEntera) {
    agenda().descargar();
    principal().menagendas_Click();
    auto& v = agenda();
    ASSERT_TRUE(esperar([&v] { return alFrente(v); }));
    esperar([&v] { return fuera(v).isEmpty(); });
    EXPECT_GE(marco(v).width(), marco(v).minimumSizeHint().width());
    EXPECT_GE(marco(v).height(), marco(v).minimumSizeHint().height());
    EXPECT_EQ(fuera(v), QStringList());
}

TEST_P(Tamanos, ElegirPacienteYFichaEnElArea) {
    agregar("Pacientes",
            {{"NroHC", 7}, {"Apellido", QStringLiteral("PEREZ")}, {"Nombres", QStringLiteral("JUAN")}});
    principal().menpacientes_Click();
    auto* elector = core::cargada<patients::elecpaci>();
    ASSERT_TRUE(elector);
    ASSERT_TRUE(esperar([elector] { return alFrente(*elector); }));
    EXPECT_EQ(fuera(*elector), QStringList());

    patients::abrirfichapaciente(7, false);
    auto* ficha = core::cargada<patients::pacientes>();
    ASSERT_TRUE(ficha);
    ASSERT_TRUE(esperar([ficha] { return marco(*ficha).isVisible(); }));
    QTest::qWait(100);
    EXPECT_EQ(fuera(*ficha), QStringList()) << "the command row stays in view";
    EXPECT_TRUE(ficha->guardar->isVisible());
}

TEST_P(Tamanos, ConfiguracionConSusBotonesEnCadaPagina) {
    auto& c = core::ventana<config::configuracion>();
    core::centrarventana(c);
    c.mostrar();
    ASSERT_TRUE(esperar([&c] { return alFrente(c); }));
    for (int pagina = 0; pagina < 6; ++pagina) {
        SCOPED_TRACE(pagina);
        c.pestania[pagina]->click();
        QTest::qWait(50);
        const QPoint pestanias = c.pestania[0]->mapToGlobal(QPoint(0, 0));
        EXPECT_EQ(fuera(c), QStringList());
        EXPECT_TRUE(c.guardar->isVisible());
        EXPECT_EQ(c.pestania[0]->mapToGlobal(QPoint(0, 0)), pestanias) << "the tab strip stays put";
    }
}

TEST_P(Tamanos, ElVisorEnElArea) {
    agenda().imprimirlibres_Click();
    auto* visor = core::ventanas().buscar(QStringLiteral("ventanavisor3"));
    ASSERT_TRUE(visor);
    ASSERT_TRUE(esperar([visor] { return alFrente(*visor); }));
    EXPECT_EQ(fuera(*visor), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Escritorio, Tamanos, ::testing::Values(MotorPrueba::Sqlite), nombreMotor);

} // namespace
