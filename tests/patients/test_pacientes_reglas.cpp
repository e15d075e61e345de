// The form rules of the record window: "Nuevo", sex, sections, plans, ages, keys and Esc.

#include "entorno_pacientes.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace prueba {
namespace {

class Reglas : public Ficha {
protected:
    static QString seccionGuardada() {
        core::leersetup();
        return core::registrosetup.seccionpaciente.trimmed();
    }
};

TEST_P(Reglas, NuevoDejaLaVentanaEnEstadoNuevo) {
    item("Lista Coberturas", QStringLiteral("OSDE"));
    agregar("Pacientes",
            {{"NroHC", 5}, {"Apellido", "PEREZ"}, {"Nombres", "LUIS"}, {"sexo", 1}, {"DNI", "1"}});
    pacientes& f = abrir(5);
    f.secciones->asignarIndice(2);
    f.opcipediatria->setChecked(true);
    f.noverif->setChecked(true);
    f.nuevo->click();
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();
    EXPECT_EQ(f.HC->text(), QString());
    EXPECT_EQ(f.apellido->text(), QString());
    EXPECT_EQ(f.dni->text(), QString());
    EXPECT_EQ(f.sexo->indice(), 0);
    EXPECT_EQ(f.secciones->indice(), 0);
    EXPECT_EQ(seccionGuardada(), QStringLiteral("0"));
    EXPECT_TRUE(f.frameprincipal->isVisibleTo(&f));
    EXPECT_TRUE(f.frageneral->isVisibleTo(&f));
    EXPECT_TRUE(f.frapaci->isVisibleTo(&f));
    EXPECT_EQ(f.cobertura->indice(), 0);
    EXPECT_EQ(f.cobertura->cantidad(), 2);
    ASSERT_EQ(f.planes->cantidad(), 1);
    EXPECT_EQ(f.planes->texto(0), QStringLiteral("<Sin Plan>"));
    EXPECT_TRUE(f.nofoto->isVisibleTo(&f));
    EXPECT_EQ(f.proximoturno->text(), QStringLiteral("\n- - - - - - - -"));
    EXPECT_EQ(f.numehistoria->text(), QStringLiteral("HC-000041"));
    EXPECT_TRUE(f.noverif->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{
             f.impri, f.historialtur, f.actualizarproxitur, f.elegirfoto, f.borrarfoto, f.webcaminiciar,
             f.secciones, f.fraespecialidades, f.opciginecologia, f.botconsul, f.botonpresu, f.certifi,
             f.botordenes, f.archivosadjuntos, f.framerevision, f.frameexamen})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.nuevo, f.guardar, f.ayuda, f.botonodonto, f.predefinido[1]})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f.ayuda->isVisibleTo(&f));
    EXPECT_TRUE(f.webcaminiciar->isVisibleTo(&f));
    EXPECT_FALSE(f.webcamcapturar->isVisibleTo(&f));
}

TEST_P(Reglas, LasReglasDelSexo) {
    agregar("Pacientes", {{"NroHC", 5}, {"Apellido", "PEREZ"}, {"Nombres", "ANA"}, {"sexo", 0}});
    pacientes& f = abrir(5);
    f.opciginecologia->setChecked(true);
    ASSERT_TRUE(f.fraginecologia->isVisibleTo(&f));
    struct Caso {
        int sexo;
        bool ginecologiaHabilitada, revisionGine, genitourinario, examenGine;
        const char* caption;
        bool generalVisible;
    };
    const Caso casos[] = {{1, false, false, true, false, "Genitourinario", true},
                          {0, true, true, false, true, "Urinario", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sexo);
        f.sexo->asignarIndice(c.sexo);
        EXPECT_EQ(f.opciginecologia->isEnabled(), c.ginecologiaHabilitada);
        EXPECT_EQ(f.sistemas[4]->isVisibleTo(f.framerevision), c.revisionGine);
        EXPECT_EQ(f.examenes[9]->isVisibleTo(f.frameexamen), c.genitourinario);
        EXPECT_EQ(f.examenes[11]->isVisibleTo(f.frameexamen), c.examenGine);
        EXPECT_EQ(f.sistemas[8]->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(f.frageneral->isVisibleTo(&f), c.generalVisible);
        EXPECT_TRUE(f.opcigeneral->isChecked());
    }
    // A new patient's gynaecology option stays off until the save.
    f.nuevo->click();
    f.sexo->asignarIndice(1);
    f.sexo->asignarIndice(0);
    EXPECT_FALSE(f.opciginecologia->isEnabled());
}

TEST_P(Reglas, LaSeccionSeGuardaEnElCampoNueveSinTocarLosDemas) {
    agregar("Pacientes", {{"NroHC", 5}, {"Apellido", "PEREZ"}, {"Nombres", "ANA"}, {"sexo", 0}});
    pacientes& f = abrir(5);
    // Another program writes its own field meanwhile.
    core::escribirsetup([](core::RegistroSetup& r) { r.columnasdental = QStringLiteral("1"); });
    core::registrosetup.columnasdental = QStringLiteral("0");
    const std::vector<std::pair<int, QFrame*>> casos{
        {2, f.frameexamen}, {1, f.framerevision}, {3, f.framepredefinido}, {0, f.frameprincipal}};
    for (const auto& [indice, frame] : casos) {
        f.secciones->asignarIndice(indice);
        EXPECT_EQ(seccionGuardada(), QString::number(indice));
        EXPECT_EQ(core::registrosetup.columnasdental, QStringLiteral("1"));
        for (QFrame* otro : {f.frameprincipal, f.framerevision, f.frameexamen, f.framepredefinido})
            EXPECT_EQ(otro->isVisibleTo(&f), otro == frame) << indice;
    }
    EXPECT_TRUE(mostrados().isEmpty()) << mostrados().join(u'\n').toStdString();

    // An unwritable workstation file: the standard error box, and the change stands.
    const QString archivo = carpeta() + QStringLiteral("/setup.dat");
    ASSERT_TRUE(QFile::remove(archivo));
    ASSERT_TRUE(QDir().mkdir(archivo));
    f.secciones->asignarIndice(2);
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, QStringLiteral("Error..."));
    EXPECT_TRUE(f.frameexamen->isVisibleTo(&f));
    QDir().rmdir(archivo);
    core::crearsetup();
}

TEST_P(Reglas, UnUsuarioSoloDeAccesosDirectosQuedaEnPredefinido) {
    agregar("Pacientes", {{"NroHC", 5}, {"Apellido", "PEREZ"}, {"Nombres", "ANA"}, {"sexo", 0}});
    permiso("solopredefinido", -1);
    pacientes& f = abrir(5);
    EXPECT_EQ(f.secciones->indice(), 3);
    EXPECT_TRUE(f.secciones->bloqueado());
    EXPECT_EQ(seccionGuardada(), QStringLiteral("3"));
}

TEST_P(Reglas, LosPlanesDeLaCobertura) {
    const int una = item("Lista Coberturas", QStringLiteral("Una"));
    const int otra = item("Lista Coberturas", QStringLiteral("Otra"));
    agregar("Lista Planes", {{"nombre", "Zeta "}, {"idcobertura", una}});
    agregar("Lista Planes", {{"nombre", "Alfa"}, {"idcobertura", una}});
    agregar("Lista Planes", {{"nombre", "Ajeno"}, {"idcobertura", otra}});
    pacientes& f = ficha();
    f.listarlistas(1, 0, 0);
    auto textos = [&f] {
        QStringList t;
        for (int i = 0; i < f.planes->cantidad(); ++i)
            t << f.planes->texto(i);
        return t;
    };
    const std::vector<std::pair<int, QStringList>> casos{
        {una, {"<Sin Plan>", "Alfa", "Zeta"}}, {otra, {"<Sin Plan>", "Ajeno"}}, {-1, {"<Sin Plan>"}}};
    for (const auto& [cobertura, esperados] : casos) {
        for (int i = 0; i < f.cobertura->cantidad(); ++i)
            if (f.cobertura->datoItem(i) == cobertura) f.cobertura->asignarIndice(i);
        EXPECT_EQ(textos(), esperados);
        EXPECT_EQ(f.planes->indice(), 0);
        EXPECT_EQ(f.planes->datoItem(0), 0);
        if (f.planes->cantidad() > 1) f.planes->asignarIndice(1);
    }
}

TEST_P(Reglas, LasEdades) {
    pacientes& f = ficha();
    struct Caso {
        QLineEdit* pacientes::*caja;
        QLabel* pacientes::*rotulo;
        const char* texto;
        const char* edad;
    };
    const Caso casos[] = {
        {&pacientes::fenacpadre, &pacientes::edadpadre, "31/12/1980", "45 años"},
        {&pacientes::fenacmadre, &pacientes::edadmadre, "01/01/1985", "40 años"},
        {&pacientes::fenacmadre, &pacientes::edadmadre, "no", ""},
        {&pacientes::fecnac, &pacientes::edad, "10/05/1990", "34a 7m "},
        {&pacientes::fecnac, &pacientes::edad, "25/12/2024", "7d"},
        {&pacientes::fecnac, &pacientes::edad, "31/02/2020", ""},
    };
    for (const Caso& c : casos) {
        (f.*c.caja)->setText(QString::fromUtf8(c.texto));
        EXPECT_EQ((f.*c.rotulo)->text(), QString::fromUtf8(c.edad)) << c.texto;
    }
}

TEST_P(Reglas, LosFiltrosDeTeclas) {
    pacientes& f = ficha();
    f.mostrar();
    struct Caso {
        QLineEdit* pacientes::*caja;
        int puntos;
        const char* tecleado;
        const char* queda;
    };
    const Caso casos[] = {
        {&pacientes::fecnac, 1, "1a/2.b3", "1/23"},   {&pacientes::ultcon, 1, "0x1/-9", "01/9"},
        {&pacientes::cp, 1, "12/a3", "123"},          {&pacientes::dni, 0, "12.345-k", "12345-k"},
        {&pacientes::dni, 1, "12.345-k", "12.345-k"}, {&pacientes::fenacpadre, 1, "ab/1", "ab/1"},
    };
    for (const Caso& c : casos) {
        core::puntospermitidos = static_cast<std::int16_t>(c.puntos);
        QLineEdit* caja = f.*c.caja;
        caja->clear();
        QTest::keyClicks(caja, QString::fromUtf8(c.tecleado));
        EXPECT_EQ(caja->text(), QString::fromUtf8(c.queda))
            << caja->objectName().toStdString() << " " << c.tecleado;
    }
    f.cp->setText(QStringLiteral("12"));
    QTest::keyClick(f.cp, Qt::Key_Backspace);
    EXPECT_EQ(f.cp->text(), QStringLiteral("1"));
}

TEST_P(Reglas, EscCierraLaVentanaOAntesLaCaptura) {
    pacientes& f = ficha();
    f.mostrar();
    f.webcampic->show();
    QTest::keyClick(f.apellido, Qt::Key_Escape);
    EXPECT_NE(core::cargada<pacientes>(), nullptr);
    f.webcampic->hide();
    QTest::keyClick(f.apellido, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(core::cargada<pacientes>(), nullptr);
}

TEST_P(Reglas, CerrarTrasGuardarUnNuevoRefrescaElElector) {
    struct Elector : patients::elecpaci {
        int busquedas = 0;
        void abrir() override { ++busquedas; }
    };
    core::fabricarComo<patients::elecpaci, Elector>();
    auto& elector = dynamic_cast<Elector&>(core::ventana<patients::elecpaci>());
    elector.show();
    for (int guardado : {0, 1}) {
        pacientes& f = ficha();
        core::pacienteguardado = static_cast<std::int16_t>(guardado);
        f.descargar();
        EXPECT_EQ(elector.busquedas, guardado);
    }
    core::fabricarComo<patients::elecpaci, patients::elecpaci>();
}

INSTANTIATE_TEST_SUITE_P(Motores, Reglas, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
