#include "core/config_consultas.h"
#include "patients/acciones.h"
#include "patients/entorno_elecpaci.h"

#include <QCheckBox>
#include <functional>

namespace prueba {
namespace {

using patients::nuevopaci;

class NuevoPaciente : public Elector {
public:
    void SetUp() override {
        Elector::SetUp();
        if (HasFatalFailure()) return;
        config(QStringLiteral(
            "UltimoPaci = 100, numerohc = '41', prefijohc = 'HC-', nuidhc = 0, "
            "forzarguardarpaci = 0, forzarguion = 0, forzarnopuntos = 0, tipoformunewpaci = 0"));
        aseguradora_ = agregar("Lista Coberturas", {{"nombre", "Salud Plus"}, {"prioridad", 5}});
        plan_ = agregar("Lista Planes", {{"nombre", "Oro"}, {"idcobertura", aseguradora_}});
        paciente(7, QStringLiteral("EXISTE"), QStringLiteral("YA"),
                 {{"DNI", "0555"}, {"numehistoria", "HC-9"}});
    }

    // The form opened by the chooser of `modo` (2 the booking dialog, 5 the bed).
    nuevopaci& formulario(std::int16_t modo = 2) {
        core::Ventana* abridor = modo == 5 ? static_cast<core::Ventana*>(&core::ventana<icu::utipaciente>())
                                           : &core::ventana<agenda::agendanuevoturno>();
        elecpaci& v = abrirElector(modo, abridor);
        v.nuevo->click();
        return core::ventana<nuevopaci>();
    }

    static QString textoConfig(const char* columna) {
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Config]"));
        rs.moverUltimo();
        return rs[columna].aTexto();
    }

    int aseguradora_ = 0;
    int plan_ = 0;
};

struct CasoControl {
    const char* nombre;
    QString ajustes;
    std::function<void(nuevopaci&)> llenar;
    QString titulo;
    QString mensaje;
};

void reducidoMinimo(nuevopaci& f) {
    f.apellidor->setText(QStringLiteral("Nuevo"));
    f.nombresr->setText(QStringLiteral("Paciente"));
}

void amplioMinimo(nuevopaci& f) {
    f.opcionampli->click();
    f.apellido->setText(QStringLiteral("Nuevo"));
    f.nombres->setText(QStringLiteral("Paciente"));
    f.sexo->asignarIndice(0);
}

void reducidoCompleto(nuevopaci& f) {
    reducidoMinimo(f);
    f.dnir->setText(QStringLiteral("20333444"));
    f.telr->setText(QStringLiteral("4444"));
    f.coberturar->asignarIndice(1);
    f.nroosr->setText(QStringLiteral("A1"));
    f.domicilior->setText(QStringLiteral("Calle 1"));
    f.emailr->setText(QStringLiteral("a@b.c"));
}

TEST_P(NuevoPaciente, ControlesDeAmbosFormularios) {
    const QString aviso = QStringLiteral("Aviso...");
    const QString completo = QStringLiteral("forzarguardarpaci = 1");
    const std::vector<CasoControl> casos{
        {"apellido", "", [](nuevopaci&) {}, aviso, "Debe ingresar el Apellido del Paciente"},
        {"nombre", "", [](nuevopaci& f) { f.apellidor->setText(QStringLiteral("X")); }, aviso,
         "Debe ingresar el Nombre del Paciente"},
        {"documento", completo, reducidoMinimo, aviso,
         "Debe ingresar el Documento de Identidad del Paciente"},
        {"telefono", completo,
         [](nuevopaci& f) {
             reducidoCompleto(f);
             f.telr->clear();
         },
         aviso, "Debe ingresar el Teléfono del Paciente"},
        {"cobertura", completo,
         [](nuevopaci& f) {
             reducidoCompleto(f);
             f.coberturar->asignarIndice(0);
         },
         aviso, "Debe seleccionar la Cobertura Médica del Paciente"},
        {"afiliado", completo,
         [](nuevopaci& f) {
             reducidoCompleto(f);
             f.nroosr->clear();
         },
         aviso, "Debe ingresar el Nº de Afiliado del Paciente"},
        {"email", completo,
         [](nuevopaci& f) {
             reducidoCompleto(f);
             f.emailr->clear();
         },
         aviso, "Debe ingresar el Email del Paciente"},
        {"sexo siempre", "",
         [](nuevopaci& f) {
             amplioMinimo(f);
             f.sexo->asignarIndice(-1);
         },
         aviso, "Debe indicar el Sexo del Paciente"},
        {"fecha mala", "",
         [](nuevopaci& f) {
             amplioMinimo(f);
             f.fecnac->setText(QStringLiteral("31/02/2020"));
         },
         "ERROR en la fecha...", "ERROR en la Fecha de Nacimiento\nEl Formato de Fecha debe ser dd/mm/aaaa"},
        {"fecha requerida", completo, amplioMinimo, aviso,
         "Debe ingresar la Fecha de Nacimiento del Paciente"},
        {"tiene cobertura", completo,
         [](nuevopaci& f) {
             amplioMinimo(f);
             f.fecnac->setText(QStringLiteral("01/02/2003"));
             f.dni->setText(QStringLiteral("1"));
             f.telcel->setText(QStringLiteral("1"));
             f.domicilio->setText(QStringLiteral("1"));
             f.email->setText(QStringLiteral("1"));
         },
         aviso, "Debe indicar si el Paciente tiene Cobertura Médica"},
        {"guion", "forzarguion = 1",
         [](nuevopaci& f) {
             reducidoMinimo(f);
             f.dnir->setText(QStringLiteral("123456785"));
         },
         aviso, "Debe ingresar un guión con un dígito al final del Documento de Identidad"},
        {"largo", "forzarguion = 1",
         [](nuevopaci& f) {
             reducidoMinimo(f);
             f.dnir->setText(QStringLiteral("123456-7"));
         },
         aviso, "El Documento de Identidad debe tener 7 u 8 dígitos."},
        {"puntos tras pasar el largo", "forzarguion = 1, forzarnopuntos = 1",
         [](nuevopaci& f) {
             reducidoMinimo(f);
             f.dnir->setText(QStringLiteral("12.345.678-5"));
         },
         aviso, "No debe ingresar puntos en el Documento de Identidad"},
        {"no verificar deja la regla de puntos", "forzarguion = 1, forzarnopuntos = 1",
         [](nuevopaci& f) {
             reducidoMinimo(f);
             f.noverifr->setChecked(true);
             f.dnir->setText(QStringLiteral("1.2"));
         },
         aviso, "No debe ingresar puntos en el Documento de Identidad"},
        {"historia repetida", "",
         [](nuevopaci& f) {
             amplioMinimo(f);
             f.numehistoria->setText(QStringLiteral(" hc-9 "));
         },
         aviso,
         "Ya existe otro paciente con el Nº de Historia Clínica que le quiere ingresar al paciente actual."},
        {"documento con un cero", "",
         [](nuevopaci& f) {
             reducidoMinimo(f);
             f.dnir->setText(QStringLiteral("555"));
         },
         aviso, "Ya existe otro paciente con el Nº de Documento que le quiere ingresar al paciente actual."},
    };
    for (const CasoControl& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        config(QStringLiteral("forzarguardarpaci = 0, forzarguion = 0, forzarnopuntos = 0"));
        if (!caso.ajustes.isEmpty()) config(caso.ajustes);
        nuevopaci& f = formulario();
        caso.llenar(f);
        dialogos::usarGuion();
        f.guardar->click();
        EXPECT_EQ(mostrados(), QStringList{caso.titulo + u'|' + caso.mensaje});
        EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes]")), 1);
        EXPECT_TRUE(cargada("nuevopaci"));
        descargar(QStringLiteral("nuevopaci"));
        descargar(QStringLiteral("elecpaci"));
    }
}

TEST_P(NuevoPaciente, ReglasQuePasan) {
    config(QStringLiteral("forzarguion = 1"));
    for (const char* documento : {"12345678-5", "12.345.678-5", "1000005-k", "1000005-K"}) {
        SCOPED_TRACE(documento);
        nuevopaci& f = formulario();
        reducidoMinimo(f);
        f.apellidor->setText(QString::fromUtf8(documento)); // a different name each time
        f.dnir->setText(QString::fromUtf8(documento));
        dialogos::usarGuion();
        f.guardar->click();
        EXPECT_TRUE(dialogos::mostrados().empty());
        EXPECT_FALSE(cargada("nuevopaci"));
        ejecutar(QStringLiteral("DELETE FROM [Pacientes] WHERE NroHC <> 7"));
    }
}

TEST_P(NuevoPaciente, MismoNombreEsSoloUnaPregunta) {
    nuevopaci& f = formulario();
    f.apellidor->setText(QStringLiteral(" existe "));
    f.nombresr->setText(QStringLiteral("Ya"));
    dialogos::usarGuion({QStringLiteral("No")});
    f.guardar->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral("Atención...|Ya existe un paciente con el mismo nombre y apellido. "
                                         "¿Desea igualmente continuar dando de alta al paciente?")});
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes]")), 1);
    EXPECT_EQ(textoConfig("UltimoPaci"), QStringLiteral("100"));
    dialogos::usarGuion({QStringLiteral("Si")});
    f.guardar->click();
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes]")), 2);
}

struct CasoEntrega {
    std::int16_t modo;
    bool nuidhc;
    bool reducido;
};

TEST_P(NuevoPaciente, GuardaYEntregaSegunModoYNumeroDeHistoria) {
    int vuelta = 0;
    for (const CasoEntrega caso : {CasoEntrega{2, false, true}, CasoEntrega{2, true, true},
                                   CasoEntrega{5, true, false}, CasoEntrega{5, false, false}}) {
        SCOPED_TRACE(QStringLiteral("modo %1 nuidhc %2 reducido %3")
                         .arg(caso.modo)
                         .arg(caso.nuidhc)
                         .arg(caso.reducido)
                         .toStdString());
        config(QStringLiteral("nuidhc = %1").arg(caso.nuidhc ? 1 : 0));
        const QString n = QString::number(++vuelta);
        const int ultimo = textoConfig("UltimoPaci").toInt();
        const int historia = textoConfig("numerohc").toInt();
        nuevopaci& f = formulario(caso.modo);
        EXPECT_EQ(f.numehistoria->text(), QStringLiteral("HC-%1").arg(historia, 6, 10, QChar(u'0')));
        if (caso.reducido) {
            f.apellidor->setText(QStringLiteral(" gómez\n "));
            f.nombresr->setText(QStringLiteral("ana") + n);
            f.dnir->setText(QStringLiteral(" 30a") + n + u' ');
            f.telcelr->setText(QStringLiteral(" 15 55\r\n"));
            core::elegirDato(*f.coberturar, aseguradora_, 0, 1);
            core::elegirDato(*f.planesr, plan_, 0, 1);
            f.pagaivar->setChecked(true);
        } else {
            f.opcionampli->click();
            f.numehistoria->setText(QStringLiteral(" HC-X") + n + u' ');
            f.apellido->setText(QStringLiteral("gómez"));
            f.apellido2->setText(QStringLiteral("ruiz"));
            f.nombres->setText(QStringLiteral("ana") + n);
            f.dni->setText(QStringLiteral("30a") + n);
            f.sexo->asignarIndice(1);
            f.fecnac->setText(QStringLiteral("5/6/2030"));
            f.nocober->click();
        }
        dialogos::usarGuion();
        f.guardar->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialogos::mostrados().empty());
        EXPECT_FALSE(cargada("nuevopaci"));
        EXPECT_FALSE(cargada("elecpaci"));
        const int nrohc = ultimo + 1;
        EXPECT_EQ(textoConfig("UltimoPaci").toInt(), nrohc);
        EXPECT_EQ(textoConfig("numerohc").toInt(), historia + 1);
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Pacientes] WHERE NroHC = %1").arg(nrohc));
        ASSERT_EQ(rs.cantidad(), 1);
        const QString guardada = caso.reducido ? QStringLiteral("HC-%1").arg(historia, 6, 10, QChar(u'0'))
                                               : QStringLiteral("HC-X") + n;
        EXPECT_EQ(rs["numehistoria"].aTexto(), guardada);
        EXPECT_EQ(rs["Apellido"].aTexto(), QStringLiteral("GÓMEZ"));
        EXPECT_EQ(rs["Nombres"].aTexto(), QStringLiteral("ANA") + n);
        EXPECT_EQ(rs["DNI"].aTexto(), QStringLiteral("30A") + n);
        EXPECT_EQ(rs["pacienteinactivo"].aEntero(), 0);
        if (caso.reducido) {
            EXPECT_EQ(rs["TelCelular"].aTexto(), QStringLiteral("15 55"));
            EXPECT_EQ(rs["FeNac"].aFecha().date(), QDate(9999, 12, 31));
            EXPECT_EQ(rs["cobertura"].aEntero(), 1);
            EXPECT_EQ(rs["idcobertura"].aEntero(), aseguradora_);
            EXPECT_EQ(rs["idplan"].aEntero(), plan_);
            EXPECT_EQ(rs["pagaiva"].aEntero(), 1);
        } else {
            EXPECT_EQ(rs["apellido2"].aTexto(), QStringLiteral("RUIZ"));
            EXPECT_EQ(rs["sexo"].aEntero(), 1);
            EXPECT_EQ(rs["FeNac"].aFecha().date(), QDate(2030, 6, 5));
            EXPECT_EQ(rs["cobertura"].aEntero(), 2);
            EXPECT_EQ(rs["idcobertura"].aEntero(), -1);
            EXPECT_EQ(rs["idplan"].aEntero(), 0);
        }
        EXPECT_EQ(
            contar(QStringLiteral("SELECT NroPaci FROM [Antecedentes Perinatologicos] WHERE NroPaci = %1 AND "
                                  "semgesta = 16")
                       .arg(nrohc)),
            1);
        core::Etiqueta* etiqueta = caso.modo == 2 ? core::ventana<agenda::agendanuevoturno>().nrohc
                                                  : core::ventana<icu::utipaciente>().nrohc;
        EXPECT_EQ(etiqueta->Tag, QString::number(nrohc));
        EXPECT_EQ(etiqueta->text(), caso.nuidhc ? guardada : QString::number(nrohc));
        const QLabel* nombre = caso.modo == 2 ? core::ventana<agenda::agendanuevoturno>().nompaci
                                              : core::ventana<icu::utipaciente>().nompaci;
        EXPECT_EQ(nombre->text(), QStringLiteral("GÓMEZ, ANA") + n);
        EXPECT_TRUE(core::ventana<agenda::agendanuevoturno>().isEnabled());
    }
}

TEST_P(NuevoPaciente, CancelarNoTocaConfigYElEscritorioVuelve) {
    nuevopaci& f = formulario();
    const QString propuesto = f.numehistoria->text();
    elecpaci& v = elector();
    EXPECT_FALSE(v.isEnabled());
    f.cancelar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(v.isEnabled());
    EXPECT_EQ(textoConfig("UltimoPaci"), QStringLiteral("100"));
    EXPECT_EQ(formulario().numehistoria->text(), propuesto);
}

TEST_P(NuevoPaciente, DosRecepcionesNoCompartenNumeros) {
    nuevopaci& f = formulario();
    EXPECT_EQ(f.numehistoria->text(), QStringLiteral("HC-000041"));
    // Another front desk takes the proposed number meanwhile.
    EXPECT_EQ(core::tomarnumerohc(core::conexion), QStringLiteral("HC-000041"));
    ejecutar(QStringLiteral("UPDATE [Config] SET UltimoPaci = UltimoPaci + 1"));
    reducidoMinimo(f);
    f.guardar->click();
    Registros rs(core::conexion,
                 QStringLiteral("SELECT NroHC, numehistoria FROM [Pacientes] WHERE NroHC <> 7"));
    ASSERT_EQ(rs.cantidad(), 1);
    EXPECT_EQ(rs["NroHC"].aEntero(), 102);
    EXPECT_EQ(rs["numehistoria"].aTexto(), QStringLiteral("HC-000042"));
}

TEST_P(NuevoPaciente, UnaFallaNoEscribeNada) {
    nuevopaci& f = formulario();
    reducidoMinimo(f);
    ejecutar(QStringLiteral("DROP TABLE [Antecedentes Perinatologicos]"));
    f.guardar->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Pacientes]")), 1);
    EXPECT_EQ(textoConfig("UltimoPaci"), QStringLiteral("100"));
    EXPECT_EQ(textoConfig("numerohc"), QStringLiteral("41"));
    EXPECT_TRUE(cargada("nuevopaci"));
}

TEST_P(NuevoPaciente, LimpiezaDelCelular) {
    EXPECT_EQ(patients::quitarespacioscelular(QStringLiteral(" (0341) 155-12 34 ")),
              QStringLiteral("3411551234"));
    EXPECT_EQ(patients::quitarespacioscelular(QStringLiteral("0054 9 341 555")), QStringLiteral("549341555"));
    EXPECT_EQ(patients::quitarespacioscelular(QStringLiteral("+54 341")), QStringLiteral("54341"));
    EXPECT_EQ(patients::quitarespacioscelular(QStringLiteral("000123")), QStringLiteral("0123"));
    EXPECT_EQ(patients::quitarespacioscelular(QStringLiteral("")), QStringLiteral(""));
}

TEST_P(NuevoPaciente, FormularioAmplioPorAjusteYSinDerecho) {
    config(QStringLiteral("tipoformunewpaci = 1"));
    EXPECT_TRUE(formulario().opcionampli->isChecked());
    EXPECT_TRUE(core::ventana<nuevopaci>().framereducido->isHidden());
    descargar(QStringLiteral("nuevopaci"));
    descargar(QStringLiteral("elecpaci"));
    usuarioConfig(QStringLiteral("accesocrearpaciente = 0"));
    elecpaci& v = abrirElector(2, &core::ventana<agenda::agendanuevoturno>());
    v.nuevo->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral("Atención...|No tiene permiso para ejecutar esta acción. Consulte "
                                         "con el Administrador del sistema para definir sus permisos de "
                                         "accesos.")});
    EXPECT_FALSE(cargada("nuevopaci"));
}

INSTANTIATE_TEST_SUITE_P(Motores, NuevoPaciente, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
