#include "agenda/agendabuscarprofe.h"
#include "entorno_botones.h"
#include "platform/controles/comun.h"
#include "platform/controles/lista.h"

#include <QKeyEvent>
#include <QTest>

namespace {

using namespace botones;
using agenda::agendabuscarprofe;
using platform::controles::aTwips;

class BuscarProfesional : public EntornoBotones {
protected:
    void SetUp() override {
        EntornoBotones::SetUp();
        descargarOtras = [] { core::descargarVentanas<agendabuscarprofe>(); };
    }

    // The day view with seven professionals, disabled and paused as its search button leaves it.
    agenda::agendas& diaConMedicos() {
        auto& a = dia({{QStringLiteral("Dra. Paz - Cardiología"), 11},
                       {QStringLiteral("Dr. Ríos - Pediatría"), 12},
                       {QStringLiteral("Dra. Ávila - Cardiología"), 13},
                       {QStringLiteral("Dr. Sosa - Cardiología"), 14},
                       {QStringLiteral("Dra. Luna - Cardiología"), 15},
                       {QStringLiteral("Dr. Mar - Cardiología"), 16},
                       {QStringLiteral("Dr. Gil - Cardiología"), 17}});
        return a;
    }

    static agendabuscarprofe& abrir(agenda::agendas& a) {
        auto& f = core::ventana<agendabuscarprofe>();
        core::refrescaragenda = 0;
        core::mostrarDeshabilitando(a, f);
        f.campobuscar->setFocus();
        return f;
    }

    static QStringList encontrados(const agendabuscarprofe& f) {
        QStringList textos;
        for (int i = 0; i < f.lista2->cantidad(); ++i)
            textos << f.lista2->texto(i);
        return textos;
    }

    // Types `texto` one character at a time, as the keyboard would, accented letters included.
    static void teclear(QWidget* control, const QString& texto) {
        for (QChar c : texto) {
            QKeyEvent pulsada(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(control, &pulsada);
            QKeyEvent soltada(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(control, &soltada);
        }
    }

    static int alto(const agendabuscarprofe& f) { return aTwips(f.lista2->maximumHeight()); }
};

TEST_P(BuscarProfesional, BuscaEnNombreYEspecialidadSinMayusculasConAcentos) {
    auto& a = diaConMedicos();
    auto& f = abrir(a);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Buscar Profesional"));
    EXPECT_TRUE(f.lista2->isHidden());
    f.campobuscar->setText(QStringLiteral("  pedia "));
    EXPECT_EQ(encontrados(f), QStringList{QStringLiteral("Dr. Ríos - Pediatría")});
    EXPECT_EQ(f.lista2->datoItem(0), 1);
    EXPECT_EQ(f.lista2->indice(), 0);
    EXPECT_EQ(alto(f), 225);
    f.campobuscar->setText(QStringLiteral("ávila"));
    EXPECT_EQ(encontrados(f), QStringList{QStringLiteral("Dra. Ávila - Cardiología")});
    f.campobuscar->setText(QStringLiteral("avila"));
    EXPECT_TRUE(encontrados(f).isEmpty());
    EXPECT_FALSE(f.lista2->isHidden());
    EXPECT_EQ(alto(f), 225);
    f.campobuscar->setText(QStringLiteral("cardio"));
    EXPECT_EQ(f.lista2->cantidad(), 6);
    EXPECT_EQ(alto(f), 1005);
    f.campobuscar->setText(QStringLiteral("dra."));
    EXPECT_EQ(f.lista2->cantidad(), 3);
    EXPECT_EQ(alto(f), 615);
    f.campobuscar->setText(QStringLiteral("   "));
    EXPECT_TRUE(f.lista2->isHidden());
    EXPECT_EQ(f.lista2->cantidad(), 0);
}

TEST_P(BuscarProfesional, SoloPasanLosCaracteresPermitidos) {
    auto& f = abrir(diaConMedicos());
    f.show();
    teclear(f.campobuscar, QStringLiteral("a/b:c\"d'e(1),-.Ññ áé;"));
    EXPECT_EQ(f.campobuscar->text(), QStringLiteral("abcde(1),-.Ññ áé"));
    for (QChar c : QStringLiteral("ÁÉÍÓÚáéíóúÑñ"))
        EXPECT_TRUE(agendabuscarprofe::caracterPermitido(c));
    for (QChar c : QStringLiteral("/:\"'ü*ç"))
        EXPECT_FALSE(agendabuscarprofe::caracterPermitido(c));
}

TEST_P(BuscarProfesional, EnterEligeLaPrimeraYReanudaElDia) {
    auto& a = diaConMedicos();
    auto& f = abrir(a);
    f.show();
    EXPECT_FALSE(a.isEnabled());
    QTest::keyClicks(f.campobuscar, QStringLiteral("sosa"));
    QTest::keyClick(f.campobuscar, Qt::Key_Return);
    procesar();
    EXPECT_EQ(core::cargada<agendabuscarprofe>(), nullptr);
    EXPECT_EQ(a.lisdocto->indice(), 3);
    EXPECT_TRUE(a.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);
}

TEST_P(BuscarProfesional, FlechasMuevenEntreCampoYLista) {
    auto& a = diaConMedicos();
    auto& f = abrir(a);
    f.show();
    QTest::keyClicks(f.campobuscar, QStringLiteral("cardio"));
    QTest::keyClick(f.campobuscar, Qt::Key_Down);
    EXPECT_EQ(f.lista2->indice(), 1);
    QTest::keyClick(f.lista2, Qt::Key_Up);
    EXPECT_EQ(f.lista2->indice(), 0);
    QTest::keyClick(f.lista2, Qt::Key_Up);
    EXPECT_EQ(f.lista2->indice(), 0);
    QTest::keyClick(f.campobuscar, Qt::Key_Down);
    QTest::keyClick(f.lista2, Qt::Key_Return);
    procesar();
    EXPECT_EQ(a.lisdocto->indice(), 2);
}

TEST_P(BuscarProfesional, EscapeVaciaLaBusquedaYLuegoCierra) {
    auto& a = diaConMedicos();
    auto& f = abrir(a);
    f.show();
    QTest::keyClicks(f.campobuscar, QStringLiteral("gil"));
    QTest::keyClick(f.campobuscar, Qt::Key_Escape);
    EXPECT_TRUE(f.campobuscar->text().isEmpty());
    EXPECT_TRUE(f.lista2->isHidden());
    ASSERT_NE(core::cargada<agendabuscarprofe>(), nullptr);
    QTest::keyClick(f.campobuscar, Qt::Key_Escape);
    procesar();
    EXPECT_EQ(core::cargada<agendabuscarprofe>(), nullptr);
    EXPECT_EQ(a.lisdocto->indice(), 0);
    EXPECT_TRUE(a.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);
}

TEST_P(BuscarProfesional, UnaListaBloqueadaNoCambiaConLaEleccion) {
    auto& a = diaConMedicos();
    a.lisdocto->asignarBloqueado(true);
    auto& f = abrir(a);
    f.campobuscar->setText(QStringLiteral("gil"));
    emit f.lista2->dobleClic();
    procesar();
    EXPECT_EQ(core::cargada<agendabuscarprofe>(), nullptr);
    EXPECT_EQ(a.lisdocto->indice(), 0);
    EXPECT_TRUE(a.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);
}

TEST_P(BuscarProfesional, SinCoincidenciasEnterYDobleClicNoHacenNada) {
    auto& a = diaConMedicos();
    auto& f = abrir(a);
    f.show();
    QTest::keyClicks(f.campobuscar, QStringLiteral("zzz"));
    QTest::keyClick(f.campobuscar, Qt::Key_Return);
    emit f.lista2->dobleClic();
    procesar();
    ASSERT_NE(core::cargada<agendabuscarprofe>(), nullptr);
    EXPECT_FALSE(a.isEnabled());
    f.descargar();
    procesar();
    EXPECT_TRUE(a.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, BuscarProfesional, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
