#include "core/globales.h"
#include "shell/acerca.h"
#include "shell/sistema.h"

#include "platform/dialogos.h"
#include "platform/shell.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Sistema : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("ORBELIA_PROGRAMA_CARPETA", carpeta_.path().toUtf8());
        core::carpetadatos = carpeta_.path();
        platform::dialogos::usarGuion();
    }
    void TearDown() override {
        for (const char* nombre : {"acerca", "sistema"})
            if (auto* v = core::ventanas().buscar(QString::fromUtf8(nombre))) v->descargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qunsetenv("ORBELIA_PROGRAMA_CARPETA");
    }
    QTemporaryDir carpeta_;
    shell::sistema& sistema() { return core::ventana<shell::sistema>(); }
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
    // The short date with the year in four digits.
    EXPECT_EQ(regional.toDate(s.panel(4).text(), QStringLiteral("d/M/yyyy")), QDate::currentDate())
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
    // Beside the background window.
    ASSERT_EQ(s.areatrabajo->subWindowList().size(), 2);
    EXPECT_EQ(s.areatrabajo->subWindowList().back()->widget(), &hija);

    s.close();
    EXPECT_FALSE(core::ventanas().existe("hijadeprueba"));
    EXPECT_FALSE(core::ventanas().existe("sistema"));
}

TEST_F(Sistema, AcercaDeMuestraLaVersionYElFabricanteSinBase) {
    auto& s = sistema();
    s.mostrar();
    s.menacerca->click();
    auto* v = dynamic_cast<shell::acerca*>(core::ventanas().buscar("acerca"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->windowTitle(), "Acerca de...");
    EXPECT_EQ(v->Label11->text(), "Versión 1.78.8");
    EXPECT_EQ(v->Label4->text(), "Orbelia");
    EXPECT_EQ(v->enlaceweb->text(), "https://www.orbelia.example");
    QStringList abiertos;
    platform::shell::usarAperturaEnlaces([&abiertos](const QString& enlace) {
        abiertos << enlace;
        return true;
    });
    v->enlaceweb_Click();
    v->enlaceweb->setText("/usr/bin/xterm"); // a local program named in the settings opens nothing
    v->enlaceweb_Click();
    platform::shell::usarAperturaEnlaces({});
    EXPECT_EQ(abiertos, QStringList{"https://www.orbelia.example"});
    v->enlaceweb->setText("https://www.orbelia.example");
    EXPECT_EQ(v->email->text(), "contacto@orbelia.example");
    EXPECT_TRUE(v->pestania[0]->isChecked());
    EXPECT_FALSE(v->frame[0]->isHidden());
    EXPECT_TRUE(v->frame[1]->isHidden());

    // A second press brings the same window forward.
    s.menacerca->click();
    EXPECT_EQ(core::ventanas().buscar("acerca"), v);
    EXPECT_EQ(s.areatrabajo->subWindowList().size(), 2); // the background window and this one
    EXPECT_TRUE(platform::dialogos::mostrados().empty());
}

TEST_F(Sistema, ElFabricanteSaleDeLaInstalacion) {
    QSettings ini(carpeta_.filePath("orbelia.ini"), QSettings::IniFormat);
    ini.setValue("Fabricante/nombre", "Estudio Ejemplo");
    ini.setValue("Fabricante/soporte", "ayuda@ejemplo.test");
    ini.sync();
    sistema().menacerca_Click();
    auto& v = core::ventana<shell::acerca>();
    EXPECT_EQ(v.Label4->text(), "Estudio Ejemplo");
    EXPECT_EQ(v.email->text(), "contacto@orbelia.example");
    EXPECT_EQ(sistema().panel(1).text(), "Soporte Técnico: ayuda@ejemplo.test");
}

TEST_F(Sistema, PestanasDelAcercaDeYEscapeDesdeUnTexto) {
    sistema().menacerca_Click();
    auto& v = core::ventana<shell::acerca>();
    v.pestania[1]->click();
    EXPECT_TRUE(v.frame[0]->isHidden());
    EXPECT_FALSE(v.frame[1]->isHidden());
    EXPECT_TRUE(v.cuadrotexto[1]->toPlainText().contains("CONTRATO DE LICENCIA"));
    v.pestania[0]->click();
    EXPECT_FALSE(v.frame[0]->isHidden());
    EXPECT_TRUE(v.frame[1]->isHidden());
    EXPECT_TRUE(v.cuadrotexto[0]->toPlainText().startsWith("Versión 1.78.8"));

    QTest::keyClick(v.email, Qt::Key_Escape);
    EXPECT_FALSE(core::ventanas().existe("acerca"));
}

TEST_F(Sistema, SalirSinBaseCierraSinTrabajoDeCierre) {
    auto& s = sistema();
    platform::dialogos::usarGuion();
    s.mensalir->click();
    EXPECT_FALSE(core::ventanas().existe("sistema"));
    // Only the database check's own message.
    ASSERT_EQ(platform::dialogos::mostrados().size(), 1u);
    EXPECT_EQ(platform::dialogos::mostrados().front().titulo, "Error...");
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

INSTANTIATE_TEST_SUITE_P(Acompanantes, Programas, ::testing::Values("rezozozadu", "velmora", "dizorodezezir"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
