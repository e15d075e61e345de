#include "agenda/entorno_todas.h"
#include "agenda/pintura_turno.h"

#include <QKeyEvent>
#include <QLocale>
#include <QTest>

namespace {

using namespace prueba;
using agenda::agendastodas;
namespace colores = agenda::colores;
namespace dialogos = platform::dialogos;

class AgendasTodas : public EntornoTodas {};

TEST_P(AgendasTodas, ElDiaSiguienteCruzaElAnioYListaEseDia) {
    // Works on Fridays only; 31/12/2026 is a Thursday.
    const int ana = medico(QStringLiteral("Ana Ruiz"));
    plantilla(ana, QDate(2026, 1, 1), QDate(2027, 12, 31), {{"ViMaDesde", "09:00"}, {"ViMaHasta", "10:00"}});
    agendastodas& t = todas(QDate(2026, 12, 31));
    EXPECT_TRUE(mostradas(t).isEmpty());
    EXPECT_FALSE(t.nohayagendas->isHidden());
    t.diasiguiente->click();
    EXPECT_EQ(t.diafecha->text(), QStringLiteral("01/01/2027"));
    EXPECT_EQ(t.diasemana->text(), QLocale().toString(QDate(2027, 1, 1), QStringLiteral("dddd")));
    EXPECT_EQ(mostradas(t), QStringList{QStringLiteral("Ana Ruiz")});
    EXPECT_TRUE(t.nohayagendas->isHidden());
    t.diaanterior->click();
    EXPECT_EQ(t.diafecha->text(), QStringLiteral("31/12/2026"));
    EXPECT_TRUE(mostradas(t).isEmpty());
}

TEST_P(AgendasTodas, ElSelectorDeFechaEscribeElDiaYLista) {
    profesional(QStringLiteral("Ana Ruiz"));
    agendastodas& t = todas(kLunes.addDays(1));
    t.modifdiafecha->click();
    auto* selector = core::cargada<core::fechaselec>();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->Tag, QStringLiteral("agendastodas"));
    ASSERT_EQ(selector->destino, t.diafecha);
    selector->destino->setProperty("text", kLunes.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(t.diasemana->text(), QLocale().toString(kLunes, QStringLiteral("dddd")));
    EXPECT_EQ(mostradas(t), QStringList{QStringLiteral("Ana Ruiz")});
}

struct CasoEspecialidad {
    const char* texto;
    bool conEnter;       // Enter in the box, else the refresh button
    const char* nombres; // shown, separated by ","
};

TEST_P(AgendasTodas, LaEspecialidadSeAplicaConEnterOActualizarTalComoSeEscribio) {
    profesional(QStringLiteral("Ana"), {{"Especialidad", QStringLiteral("Cardiología")}});
    profesional(QStringLiteral("Bea"), {{"Especialidad", QStringLiteral("Clínica 100%")}});
    profesional(QStringLiteral("Ciro"), {{"Especialidad", QStringLiteral("Clínica 1000")}});
    profesional(QStringLiteral("Dora"), {{"Especialidad", QStringLiteral("O'Hara_kids")}});
    profesional(QStringLiteral("Eva"));
    const CasoEspecialidad casos[] = {
        {"  cardio ", true, "Ana"},
        {"cardio", false, "Ana"},
        {"100%", true, "Bea"},
        {"Clínica", false, "Bea,Ciro"},
        {"O'Hara", true, "Dora"},
        {"a_k", false, "Dora"},
        {"100_", true, ""},
        {"%", true, "Bea"},
        {"   ", true, "Ana,Bea,Ciro,Dora,Eva"},
        {"[", false, ""},
    };
    agendastodas& t = todas();
    ASSERT_EQ(mostradas(t).size(), 5);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const QStringList antes = mostradas(t);
        t.especialidad->setText(QString::fromUtf8(c.texto));
        EXPECT_EQ(mostradas(t), antes); // typing alone lists nothing
        if (c.conEnter)
            QTest::keyClick(t.especialidad, Qt::Key_Return);
        else
            t.actualizar->click();
        const QString esperado = QString::fromUtf8(c.nombres);
        EXPECT_EQ(mostradas(t), esperado.isEmpty() ? QStringList{} : esperado.split(u','));
    }
}

TEST_P(AgendasTodas, CadaOpcionSeGuardaAlMarcarlaSinTocarOtrosCampos) {
    agendastodas& t = todas();
    for (const bool turnos : {true, false}) {
        SCOPED_TRACE(turnos);
        QCheckBox* caja = turnos ? t.ocultarturnosocu : t.ocultaragensinhoras;
        const auto campo = [turnos] {
            core::leersetup();
            return (turnos ? core::registrosetup.ocultarturnosocupados
                           : core::registrosetup.ocultaragendassinturnos)
                .trimmed();
        };
        // Another program writes its own field meanwhile.
        core::escribirsetup([](core::RegistroSetup& r) { r.sucursalagenda = 4; });
        caja->click();
        EXPECT_EQ(campo(), QStringLiteral("1"));
        EXPECT_EQ(core::registrosetup.sucursalagenda, 4);
        caja->click();
        EXPECT_EQ(campo(), QStringLiteral("0"));
    }
}

TEST_P(AgendasTodas, EscCierraYDevuelveLaAgendaDelDia) {
    profesional(QStringLiteral("Ana Ruiz"));
    auto& dia = core::ventana<agenda::agendas>();
    dia.setEnabled(false);
    core::refrescaragenda = 0;
    agendastodas& t = todas();
    t.mostrar();
    QTest::keyClick(t.lista[1], Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(core::cargada<agendastodas>(), nullptr);
    EXPECT_TRUE(dia.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);
}

TEST_P(AgendasTodas, LaRuedaMueveLaGrillaConFocoHastaSusExtremos) {
    for (const char* nombre : {"Ana", "Bea"}) {
        const int id = medico(QString::fromLatin1(nombre));
        plantilla(id, QDate(2026, 1, 1), QDate(2026, 12, 31),
                  {{"LuMaDesde", "08:00"}, {"LuMaHasta", "20:00"}});
    }
    agendastodas& t = todas();
    t.mostrar();
    QCoreApplication::processEvents();
    ASSERT_EQ(t.lista[2]->filas(), 37);
    std::int32_t teclas = 0, x = 0, y = 0;
    const auto rueda = [&](std::int32_t giro, int veces) {
        for (int i = 0; i < veces; ++i) {
            std::int32_t g = giro;
            t.MouseWheel(teclas, g, x, y);
        }
    };
    t.lista[2]->setFocus();
    rueda(-120, 1);
    EXPECT_EQ(t.lista[2]->filaSuperior(), 4);
    EXPECT_EQ(t.lista[1]->filaSuperior(), 1);
    rueda(-120, 20);
    const int fondo = t.lista[2]->filaSuperior();
    EXPECT_GT(fondo, 4);
    rueda(-120, 1);
    EXPECT_EQ(t.lista[2]->filaSuperior(), fondo);
    rueda(120, 20);
    EXPECT_EQ(t.lista[2]->filaSuperior(), 1);
    rueda(-120, 1);
    t.especialidad->setFocus();
    rueda(-120, 5);
    rueda(120, 5);
    EXPECT_EQ(t.lista[2]->filaSuperior(), 4);
}

INSTANTIATE_TEST_SUITE_P(Motores, AgendasTodas, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
