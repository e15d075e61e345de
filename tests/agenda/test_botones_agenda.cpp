#include "agenda/agendabuscarprofe.h"
#include "agenda/agendahorarios.h"
#include "agenda/agendastodas.h"
#include "agenda/agendatele.h"
#include "core/archivos_estacion.h"
#include "entorno_botones.h"
#include "patients/elecpaci.h"

#include <QDate>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QThread>
#include <QUrl>

namespace {

using namespace botones;
using agenda::agendabuscarprofe;
using agenda::agendatele;
using patients::elecpaci;
namespace dialogos = platform::dialogos;

const QString kSinUsuario =
    QStringLiteral("Atención...|Defina un Usuario Activo válido desde la ventana Configuración.");
const QString kSinPermiso = QStringLiteral(
    "Atención...|No tiene permiso para ejecutar esta acción. Consulte con el Administrador del "
    "sistema para definir sus permisos de accesos.");
const QString kSinMedicos = QStringLiteral("Aviso.|No se encontraron médicos.");

enum class Estado { Placeholder, SinUsuario, SinDerecho, ConDerecho };

// Records the pages the help asks the desktop to open.
class Navegador : public QObject {
    Q_OBJECT

public:
    std::vector<QUrl> abiertas;

public slots:
    void abrir(const QUrl& enlace) { abiertas.push_back(enlace); }
};

class BotonesAgenda : public EntornoBotones {
protected:
    void SetUp() override {
        EntornoBotones::SetUp();
        descargarOtras = [] {
            core::descargarVentanas<elecpaci, agendabuscarprofe, agendatele, agenda::agendahorarios2,
                                    agenda::agendastodas>();
            core::agendastodaslista = 0;
            elecpaci::modoelecpaci = elecpaci::elecpacilisto = 0;
        };
    }

    // A script named like a companion program that writes how many arguments it got.
    void programa(const QString& nombre) {
        QFile f(ruta(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            QStringLiteral("#!/bin/sh\necho \"$#\" > \"%1\"\n").arg(ruta(nombre + ".arranques")).toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
    }

    // What the script of `nombre` wrote, waiting a little for it; empty when it never ran.
    QString arranque(const QString& nombre) const {
        QElapsedTimer reloj;
        reloj.start();
        QFile f(ruta(nombre + ".arranques"));
        while (!f.exists() && reloj.elapsed() < 5000)
            QThread::msleep(20);
        QThread::msleep(20);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    }

    void prepararEstado(Estado estado) {
        const int derecho = estado == Estado::SinDerecho ? 0 : -1;
        core::conexion.ejecutar(
            QStringLiteral(
                "UPDATE [Lista Doctores] SET accesoagendatelefonica = ?, accesorecordatorioturnos = ?, "
                "accesoplantillaturnos = ?, verotrasconsultas = ?, accesoverotrasagendas = -1 "
                "WHERE id = ?"),
            {derecho, derecho, derecho, derecho, usuario_});
        if (estado == Estado::SinUsuario)
            core::escribirsetup([this](core::RegistroSetup& r) { r.idusuarioactivo = usuario_ + 1000; });
    }

    agenda::agendas& diaEn(Estado estado) {
        if (estado == Estado::Placeholder) return dia({{QStringLiteral("<NO SE ENCONTRARON MÉDICOS>"), -1}});
        return dia({{QStringLiteral("Dra. Activa"), usuario_}, {QStringLiteral("Dr. Otro - Clínica"), 99}});
    }
};

struct Caso {
    const char* boton;
    Estado estado;
    const char* mensaje; // empty: the action goes on
};

// What each button does in each state: the message it shows, or the window it opens or the program
// it starts.
TEST_P(BotonesAgenda, CadaBotonComprueba) {
    const QString usuario = kSinUsuario, permiso = kSinPermiso, medicos = kSinMedicos;
    const Caso casos[] = {
        {"agendat", Estado::Placeholder, ""},
        {"agendat", Estado::SinUsuario, "usuario"},
        {"agendat", Estado::SinDerecho, "permiso"},
        {"agendat", Estado::ConDerecho, ""},
        {"buscarprofe", Estado::Placeholder, "medicos"},
        {"buscarprofe", Estado::SinUsuario, ""},
        {"buscarprofe", Estado::SinDerecho, ""},
        {"buscarprofe", Estado::ConDerecho, ""},
        {"enviaremail", Estado::Placeholder, ""},
        {"enviaremail", Estado::SinUsuario, "usuario"},
        {"enviaremail", Estado::SinDerecho, "permiso"},
        {"enviaremail", Estado::ConDerecho, ""},
        {"rezozozadu", Estado::Placeholder, ""},
        {"rezozozadu", Estado::SinUsuario, ""},
        {"rezozozadu", Estado::SinDerecho, ""},
        {"rezozozadu", Estado::ConDerecho, ""},
        {"buscar", Estado::Placeholder, ""},
        {"buscar", Estado::SinUsuario, ""},
        {"buscar", Estado::SinDerecho, ""},
        {"buscar", Estado::ConDerecho, ""},
        {"plantillatur1", Estado::Placeholder, "medicos"},
        {"plantillatur1", Estado::SinUsuario, "usuario"},
        {"plantillatur1", Estado::SinDerecho, "permiso"},
        {"plantillatur1", Estado::ConDerecho, ""},
        {"botagentodas", Estado::Placeholder, "medicos"},
        {"botagentodas", Estado::SinUsuario, "permiso"},
        {"botagentodas", Estado::SinDerecho, "permiso"},
        {"botagentodas", Estado::ConDerecho, ""},
    };
    for (const Caso& c : casos) {
        const QString boton = QString::fromUtf8(c.boton);
        SCOPED_TRACE(c.boton + std::string(" ") + std::to_string(static_cast<int>(c.estado)));
        ASSERT_NO_FATAL_FAILURE(programa(QStringLiteral("dizorodezezir")));
        ASSERT_NO_FATAL_FAILURE(programa(QStringLiteral("rezozozadu")));
        prepararEstado(c.estado);
        auto& a = diaEn(c.estado);
        const int indice = a.lisdocto->indice();
        dialogos::usarGuion();
        a.findChild<QPushButton*>(boton)->click();
        const QString esperado = QString::fromUtf8(c.mensaje);
        if (!esperado.isEmpty()) {
            EXPECT_EQ(mostrados(), QStringList{esperado == "usuario"   ? usuario
                                               : esperado == "permiso" ? permiso
                                                                       : medicos});
            EXPECT_TRUE(a.isEnabled());
            EXPECT_EQ(core::refrescaragenda, 1);
            EXPECT_EQ(core::cargada<agendatele>(), nullptr);
            EXPECT_EQ(core::cargada<agendabuscarprofe>(), nullptr);
        } else if (boton == "enviaremail" || boton == "rezozozadu") {
            EXPECT_TRUE(mostrados().isEmpty());
            const QString programa = boton == "enviaremail" ? QStringLiteral("dizorodezezir") : boton;
            EXPECT_EQ(arranque(programa), QStringLiteral("0"));
            EXPECT_TRUE(a.isEnabled());
            EXPECT_EQ(core::refrescaragenda, 1);
        } else {
            EXPECT_TRUE(mostrados().isEmpty());
            EXPECT_FALSE(a.isEnabled());
            core::Ventana* abierta = nullptr;
            if (boton == "agendat") {
                abierta = core::cargada<agendatele>();
                EXPECT_EQ(core::refrescaragenda, 1); // the phone book leaves the refresh running
            } else if (boton == "buscarprofe") {
                abierta = core::cargada<agendabuscarprofe>();
                EXPECT_EQ(core::refrescaragenda, 0);
            } else if (boton == "botagentodas") {
                abierta = core::cargada<agenda::agendastodas>();
                EXPECT_EQ(core::refrescaragenda, 0);
            } else if (boton == "plantillatur1") {
                auto* plantillas = core::cargada<agenda::agendahorarios2>();
                abierta = plantillas;
                EXPECT_EQ(core::refrescaragenda, 0);
                EXPECT_EQ(core::plantillamodificada, 0);
                if (plantillas) {
                    EXPECT_EQ(plantillas->nombremedi->text(), QStringLiteral(" Dra. Activa"));
                    EXPECT_EQ(plantillas->nombresucur->text(), QStringLiteral(" ") + a.sucursal->texto());
                }
            } else {
                auto* chooser = core::cargada<elecpaci>();
                abierta = chooser;
                EXPECT_EQ(core::refrescaragenda, 0);
                EXPECT_EQ(elecpaci::modoelecpaci, 3);
                EXPECT_EQ(elecpaci::elecpacilisto, 1);
                if (chooser) {
                    EXPECT_TRUE(chooser->eliminar->isHidden());
                    EXPECT_TRUE(chooser->nuevo->isHidden());
                    EXPECT_EQ(chooser->edad1->texto(), QStringLiteral("0"));
                    EXPECT_EQ(chooser->edad2->texto(), QStringLiteral("<max>"));
                }
            }
            ASSERT_NE(abierta, nullptr);
            abierta->descargar();
            procesar();
            EXPECT_TRUE(a.isEnabled());
            EXPECT_EQ(core::refrescaragenda, 1);
            EXPECT_EQ(a.lisdocto->indice(), indice);
        }
        // Each case on a fresh workstation.
        TearDown();
        SetUp();
    }
}

TEST_P(BotonesAgenda, UnProgramaQueFaltaDaElErrorYElDiaSigueUsable) {
    ASSERT_NO_FATAL_FAILURE(programa(QStringLiteral("rezozozadu")));
    prepararEstado(Estado::ConDerecho);
    auto& a = diaEn(Estado::ConDerecho);
    a.enviaremail->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Error..."));
    EXPECT_EQ(dialogos::mostrados().front().texto, QStringLiteral("(53) No se encontró el archivo"));
    EXPECT_TRUE(a.isEnabled());
    dialogos::usarGuion();
    a.rezozozadu->click();
    EXPECT_TRUE(mostrados().isEmpty());
    EXPECT_EQ(arranque(QStringLiteral("rezozozadu")), QStringLiteral("0"));
}

TEST_P(BotonesAgenda, UnaFallaAlLlenarLaVentanaDejaUsableElDia) {
    const struct {
        const char* tabla;
        const char* boton;
    } casos[] = {{"Agenda Telefonica", "agendat"}, {"Agenda Turnos Horarios", "plantillatur1"}};
    prepararEstado(Estado::ConDerecho);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.boton);
        core::conexion.ejecutar(QStringLiteral("DROP TABLE [%1]").arg(QString::fromUtf8(c.tabla)));
        auto& a = diaEn(Estado::ConDerecho);
        dialogos::usarGuion();
        a.findChild<QPushButton*>(QString::fromUtf8(c.boton))->click();
        procesar();
        ASSERT_FALSE(dialogos::mostrados().empty());
        EXPECT_EQ(dialogos::mostrados().back().titulo, QStringLiteral("Error..."));
        EXPECT_TRUE(a.isEnabled());
        EXPECT_EQ(core::cargada<agendatele>(), nullptr);
        EXPECT_EQ(core::cargada<agenda::agendahorarios2>(), nullptr);
    }
}

TEST_P(BotonesAgenda, TodasLasAgendasAbreEnElDiaLaSucursalYLasOpcionesDeLaEstacion) {
    prepararEstado(Estado::ConDerecho);
    core::escribirsetup([](core::RegistroSetup& r) {
        r.ocultarturnosocupados = QStringLiteral("1");
        r.ocultaragendassinturnos = QStringLiteral("0");
    });
    // The branch first: choosing it lists that branch's professionals again.
    core::ventana<agenda::agendas>().sucursal->asignarIndice(3);
    auto& a = diaEn(Estado::ConDerecho);
    a.fechaactiva->setText(QStringLiteral("02/03/2026"));
    const int antes =
        platform::db::Registros(core::conexion, QStringLiteral("SELECT * FROM Historial")).cantidad();
    a.botagentodas->click();
    auto* todas = core::cargada<agenda::agendastodas>();
    ASSERT_NE(todas, nullptr);
    EXPECT_EQ(todas->diafecha->text(), QStringLiteral("02/03/2026"));
    EXPECT_EQ(todas->diasemana->text(), QLocale().toString(QDate(2026, 3, 2), QStringLiteral("dddd")));
    EXPECT_TRUE(todas->ocultarturnosocu->isChecked());
    EXPECT_FALSE(todas->ocultaragensinhoras->isChecked());
    EXPECT_EQ(todas->sucursal->indice(), 3);
    EXPECT_FALSE(todas->nohayagendas->isHidden()); // listed once: branch 3 has no professional
    EXPECT_EQ(core::agendastodaslista, 1);
    EXPECT_FALSE(a.isEnabled());
    platform::db::Registros log(
        core::conexion, QStringLiteral("SELECT * FROM Historial WHERE ventana = ? AND accion = ?"),
        {QStringLiteral("Agenda de Turnos"),
         QStringLiteral("Se ingresó a la ventana que muestra todas las agendas al mismo tiempo.")});
    EXPECT_EQ(log.cantidad(), 1);
    EXPECT_EQ(platform::db::Registros(core::conexion, QStringLiteral("SELECT * FROM Historial")).cantidad(),
              antes + 1);
    todas->descargar();
    procesar();
    EXPECT_TRUE(a.isEnabled());
    EXPECT_EQ(core::refrescaragenda, 1);
}

TEST_P(BotonesAgenda, LaAyudaAbreLaPaginaDeLaAgenda) {
    QFile ayuda(ruta(QStringLiteral("Ayuda.chm")));
    ASSERT_TRUE(ayuda.open(QIODevice::WriteOnly));
    ayuda.close();
    auto& a = diaEn(Estado::ConDerecho);
    Navegador navegador;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &navegador, "abrir");
    a.ayuda->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(navegador.abiertas.size(), 1u);
    EXPECT_EQ(navegador.abiertas.front().fragment(), QStringLiteral("agendas.html"));
    EXPECT_TRUE(a.isEnabled());
}

TEST_P(BotonesAgenda, LosBotonesDicenQueHacen) {
    auto& a = diaEn(Estado::ConDerecho);
    const std::pair<QWidget*, const char*> ayudas[] = {
        {a.ayuda, "Ayuda"},
        {a.agendat, "Agenda de teléfonos particulares"},
        {a.botagentodas, "Muestra todas las agendas de turnos en una misma ventana."},
        {a.enviaremail, "Envía dizorodezezir por WhatsApp o email a todos los pacientes que tienen un turno "
                        "para el día de mañana en la sucursal seleccionada."},
        {a.rezozozadu, "Llama a los pacientes de la sala de espera para ser atendidos por el profesional."},
        {a.buscarprofe, "Buscar profesional (F3)."},
        {a.plantillatur[1], "Modificar los días y horarios de atención del médico seleccionado."},
        {a.buscar, "Buscar turnos de pacientes"},
    };
    for (const auto& [boton, texto] : ayudas)
        EXPECT_EQ(boton->toolTip(), QString::fromUtf8(texto)) << boton->objectName().toStdString();
}

TEST_P(BotonesAgenda, LaMarcaDeAusenciasSeGuardaEnLaEstacion) {
    core::escribirsetup([](core::RegistroSetup& r) { r.ordenmedicosagenda = 1; });
    auto& a = diaEn(Estado::ConDerecho);
    a.faltodosveces12meses->setChecked(false);
    // Another program writes its own field meanwhile.
    core::escribirsetup([](core::RegistroSetup& r) { r.sucursalagenda = 4; });
    core::registrosetup.sucursalagenda = 0;
    a.faltodosveces12meses->click();
    core::leersetup();
    EXPECT_EQ(core::registrosetup.marcarausencias.trimmed(), QStringLiteral("1"));
    EXPECT_EQ(core::registrosetup.sucursalagenda, 4);
    EXPECT_EQ(core::registrosetup.ordenmedicosagenda, 1);
    a.faltodosveces12meses->click();
    core::leersetup();
    EXPECT_EQ(core::registrosetup.marcarausencias.trimmed(), QStringLiteral("0"));
}

TEST_P(BotonesAgenda, BuscarReemplazaAlElectorAbiertoEnOtraParte) {
    auto& a = diaEn(Estado::ConDerecho);
    elecpaci::abrirelecpaci(1, nullptr);
    ASSERT_NE(core::cargada<elecpaci>(), nullptr);
    EXPECT_FALSE(core::cargada<elecpaci>()->eliminar->isHidden());
    a.buscar->click();
    procesar();
    auto* chooser = core::cargada<elecpaci>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(elecpaci::modoelecpaci, 3);
    EXPECT_TRUE(chooser->eliminar->isHidden());
    EXPECT_FALSE(a.isEnabled());
}

TEST_P(BotonesAgenda, ElBuscadorSeUbicaBajoSuBoton) {
    auto& a = diaEn(Estado::ConDerecho);
    a.buscarprofe->click();
    auto* f = core::cargada<agendabuscarprofe>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->campobuscar->text().isEmpty());
    EXPECT_TRUE(f->lista2->isHidden());
    f->descargar();
    procesar();
    EXPECT_TRUE(a.isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Motores, BotonesAgenda, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace

#include "test_botones_agenda.moc"
