#include "core/ubicacion.h"
#include "patients/abrirficha.h"
#include "patients/entorno_elecpaci.h"
#include "platform/controles/comun.h"

#include <QFrame>

namespace prueba {
namespace {

QStringList& pasos() {
    static QStringList registro;
    return registro;
}

// The record window's procedures recorded, with what they find.
class pacientesgrabada : public patients::pacientes {
public:
    void cargapaciente() override {
        pasos() << QStringLiteral("cargapaciente %1 visible=%2").arg(core::pacienteacargar).arg(isVisible());
    }
    void nuevopaciente() override {
        pasos() << QStringLiteral("nuevopaciente nuevo=%1").arg(core::pacientenuevo);
    }
    void mostraralertas() override {
        pasos() << QStringLiteral("mostraralertas visible=%1").arg(isVisible());
    }
};

class pacientesredugrabada : public patients::pacientesredu {
public:
    void cargapaciente() override {
        pasos() << QStringLiteral("redu.cargapaciente %1").arg(core::pacienteacargar);
    }
    void nuevopaciente() override {
        pasos() << QStringLiteral("redu.nuevopaciente nuevo=%1").arg(core::pacientenuevo);
    }
};

class AbrirFicha : public Elector {
public:
    void SetUp() override {
        Elector::SetUp();
        if (HasFatalFailure()) return;
        core::fabricarComo<patients::pacientes, pacientesgrabada>();
        core::fabricarComo<patients::pacientesredu, pacientesredugrabada>();
        pasos().clear();
        paciente(1, QStringLiteral("Pérez"), QStringLiteral("Juan"));
    }
    void TearDown() override {
        Elector::TearDown();
        core::fabricarComo<patients::pacientes, patients::pacientes>();
        core::fabricarComo<patients::pacientesredu, patients::pacientesredu>();
    }
    static patients::pacientes& ficha() { return core::ventana<patients::pacientes>(); }
    static void seccion(const QString& valor) {
        core::escribirsetup([valor](core::RegistroSetup& r) { r.seccionpaciente = valor; });
    }
};

TEST_P(AbrirFicha, CompletaEnOrdenConAlertaAlFinal) {
    seccion(QStringLiteral("2"));
    usuarioConfig(QStringLiteral("ocultartelemail = -1"));
    core::puntospermitidos = 0;
    patients::abrirfichapaciente(1, false);
    EXPECT_EQ(pasos(), QStringList({"cargapaciente 1 visible=0", "mostraralertas visible=1"}));
    patients::pacientes& v = ficha();
    EXPECT_EQ(core::pacientenuevo, 0);
    EXPECT_EQ(v.secciones->indice(), 2);
    EXPECT_EQ(v.tituloid->text(), QStringLiteral("Nº ID:"));
    EXPECT_TRUE(v.telcel->isReadOnly());
    EXPECT_EQ(v.email->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(v.fraespecialidades->isEnabled());
    EXPECT_EQ(core::puntospermitidos, 1);
}

TEST_P(AbrirFicha, AccesoParcialYSeccionFueraDeRango) {
    usuarioConfig(QStringLiteral("accesoparcialpaciente = -1"));
    for (const char* guardada : {"7", "", "x"}) {
        SCOPED_TRACE(guardada);
        seccion(QString::fromUtf8(guardada));
        patients::abrirfichapaciente(1, false);
        patients::pacientes& v = ficha();
        EXPECT_EQ(v.secciones->indice(), 0);
        for (QWidget* parte : std::initializer_list<QWidget*>{v.fraespecialidades, v.frageneral, v.secciones,
                                                              v.framerevision, v.frameexamen})
            EXPECT_FALSE(parte->isEnabled()) << parte->objectName().toStdString();
        descargar(QStringLiteral("pacientes"));
    }
}

TEST_P(AbrirFicha, NuevoSinEnmascararNiAlertas) {
    usuarioConfig(QStringLiteral("ocultartelemail = -1"));
    patients::abrirfichapaciente(0, true);
    EXPECT_EQ(pasos(), QStringList{QStringLiteral("nuevopaciente nuevo=-1")});
    EXPECT_FALSE(ficha().telcel->isReadOnly());
    EXPECT_TRUE(ficha().isVisible());
}

TEST_P(AbrirFicha, SinUsuarioLaFichaQuedaCargadaYOculta) {
    core::escribirsetup([](core::RegistroSetup& r) { r.idusuarioactivo = 9999; });
    patients::abrirfichapaciente(1, false);
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral(
                  "Atención...|Defina un Usuario Activo válido desde la ventana Configuración.")});
    ASSERT_TRUE(cargada("pacientes"));
    EXPECT_FALSE(ficha().isVisible());
    // Loaded but hidden does not block the next opening.
    EXPECT_FALSE(patients::verificarfichaabierta());
}

TEST_P(AbrirFicha, VistaReducidaSinOrdenes) {
    usuarioConfig(QStringLiteral(
        "verfichareducida = -1, accesoordenes = 0, ocultartelemail = -1, verotrasconsultas = 0"));
    patients::abrirfichapaciente(1, false);
    EXPECT_EQ(pasos(), QStringList{QStringLiteral("redu.cargapaciente 1")});
    auto& v = core::ventana<patients::pacientesredu>();
    EXPECT_TRUE(v.ayuda->isHidden());
    EXPECT_EQ(v.width(), platform::controles::aPixeles(4440));
    EXPECT_FALSE(v.frameaccesoordenes->isEnabled());
    EXPECT_TRUE(v.medico->bloqueado());
    EXPECT_TRUE(v.tellab->isReadOnly());
    EXPECT_EQ(v.tituloid->text(), QStringLiteral("Nº ID:"));
    EXPECT_TRUE(v.isVisible());
    EXPECT_FALSE(cargada("pacientes"));
}

TEST_P(AbrirFicha, UnaFichaVisibleBloqueaYSeMueve) {
    for (const char* nombre : {"pacientes", "pacientesredu"}) {
        SCOPED_TRACE(nombre);
        core::Ventana& v = core::ventanas().ventana(QString::fromUtf8(nombre));
        v.mostrar();
        core::marcoDe(v).move(200, 150);
        dialogos::usarGuion();
        EXPECT_TRUE(patients::verificarfichaabierta());
        EXPECT_EQ(mostrados(),
                  QStringList{QStringLiteral(
                      "Atención...|Un Paciente está siendo atendido, para seguir debe cerrar la ficha del "
                      "Paciente que se encuentra oculta detrás de alguna ventana")});
        EXPECT_EQ(core::marcoDe(v).pos(), QPoint(0, 0));
        // The chooser's accept opens nothing meanwhile.
        elecpaci& elige = abrirElector(1);
        elige.numehistoriaredu->setText(QStringLiteral("1"));
        elige.abrir();
        pasos().clear();
        elige.aceptar_Click();
        EXPECT_TRUE(pasos().isEmpty());
        v.descargar();
    }
}

TEST_P(AbrirFicha, ElElectorAbreYVuelveABuscarTrasUnNuevo) {
    elecpaci& v = abrirElector(1);
    v.apellidoredu->setText(QStringLiteral("a"));
    v.abrir();
    ASSERT_EQ(v.listapaci->filas(), 1);
    v.nuevo->click();
    EXPECT_EQ(pasos(), QStringList{QStringLiteral("nuevopaciente nuevo=-1")});
    EXPECT_TRUE(v.isEnabled());
    paciente(2, QStringLiteral("Alta"), QStringLiteral("Nueva"));
    core::pacienteguardado = 1;
    ficha().descargar();
    EXPECT_EQ(nombres(v), QStringList{QStringLiteral("Alta, Nueva")});

    // The reduced view does the same.
    paciente(3, QStringLiteral("Alta"), QStringLiteral("Otra"));
    auto& reducida = core::ventana<patients::pacientesredu>();
    reducida.pacienteinsertado = true;
    reducida.descargar();
    EXPECT_EQ(nombres(v), QStringList({"Alta, Nueva", "Alta, Otra"}));

    pasos().clear();
    elegirFila(v, 1);
    v.aceptar_Click();
    EXPECT_EQ(pasos(), QStringList({"cargapaciente 2 visible=0", "mostraralertas visible=1"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, AbrirFicha, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
