#include "shell/sistema.h"

#include "platform/dialogos.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace {

class Sistema : public ::testing::Test {
protected:
    void SetUp() override {
        platform::dialogos::usarGuion();
        shell::registrarSistema();
    }
    void TearDown() override {
        if (core::ventanas().existe("sistema")) core::ventanas().ventana("sistema").descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    shell::sistema& sistema() { return dynamic_cast<shell::sistema&>(core::ventanas().ventana("sistema")); }
};

TEST_F(Sistema, EsUnMarcoConAreaDeTrabajoYBarraDeCuatroPaneles) {
    auto& s = sistema();
    EXPECT_EQ(&s, &core::ventana<shell::sistema>());
    EXPECT_EQ(s.objectName(), "sistema");
    EXPECT_EQ(s.windowTitle(), "Orbelia");
    EXPECT_EQ(s.centralWidget(), s.areatrabajo);
    ASSERT_TRUE(qobject_cast<QMdiArea*>(s.centralWidget()));
    EXPECT_EQ(s.statusBar(), s.barra);
    EXPECT_EQ(s.barra->objectName(), "barra");

    for (int indice = 1; indice <= 4; ++indice) {
        EXPECT_EQ(s.panel(indice).parentWidget(), s.barra) << indice;
        EXPECT_EQ(s.findChild<QLabel*>(QStringLiteral("panel%1").arg(indice)), &s.panel(indice));
    }
    EXPECT_TRUE(s.panel(1).text().startsWith("Soporte Técnico: "));
    EXPECT_GT(s.panel(1).text().size(), QString("Soporte Técnico: ").size());
    EXPECT_EQ(s.panel(2).text(), "Usuario Activo:");
    const QLocale regional;
    EXPECT_TRUE(regional.toTime(s.panel(3).text(), QLocale::ShortFormat).isValid())
        << s.panel(3).text().toStdString();
    EXPECT_TRUE(regional.toDate(s.panel(4).text(), QLocale::ShortFormat).isValid())
        << s.panel(4).text().toStdString();
}

struct hijadeprueba : QWidget, core::Ventana {
    static constexpr char nombreVentana[] = "hijadeprueba";
    bool esHija() const override { return true; }
};

TEST_F(Sistema, LasVentanasHijasSeAbrenDentroYSeCierranConElMarco) {
    auto& s = sistema();
    s.mostrar();
    auto& hija = core::ventana<hijadeprueba>();
    hija.mostrar();
    ASSERT_EQ(s.areatrabajo->subWindowList().size(), 1);
    EXPECT_EQ(s.areatrabajo->subWindowList().front()->widget(), &hija);

    s.close();
    EXPECT_FALSE(core::ventanas().existe("hijadeprueba"));
    EXPECT_FALSE(core::ventanas().existe("sistema"));
}

class Programas : public ::testing::TestWithParam<const char*> {};

TEST_P(Programas, ArrancaYTerminaSinError) {
    const QString carpeta = qEnvironmentVariable("ORBELIA_PROGRAMA");
    ASSERT_FALSE(carpeta.isEmpty()) << "ORBELIA_PROGRAMA names the program folder (ctest sets it)";
    QTemporaryFile sinRespuestas;
    ASSERT_TRUE(sinRespuestas.open());
    QProcess programa;
    auto entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("QT_QPA_PLATFORM", "offscreen");
    entorno.insert("ORBELIA_DIALOGOS", sinRespuestas.fileName());
    programa.setProcessEnvironment(entorno);
    programa.start(carpeta + "/" + GetParam(), {});
    ASSERT_TRUE(programa.waitForFinished(-1)) << programa.errorString().toStdString();
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programa.exitCode(), 0) << programa.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Acompanantes, Programas,
                         ::testing::Values("rezozozadu", "velmora", "dizorodezezir"));

} // namespace
