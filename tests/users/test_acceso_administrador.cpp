#include "config/configuracion.h"
#include "entorno_acceso.h"
#include "users/claves.h"
#include "users/usuariosadmin.h"

#include <QLineEdit>

namespace {

namespace dialogos = platform::dialogos;

const QString kConfiguracion = QStringLiteral("Se ingresó a la ventana Configuración del Sistema.");
const QString kFalta = QStringLiteral("Debe ingresar la Clave de Acceso de Administrador.");
const QString kIncorrectaAdministrador = QStringLiteral("La Clave de Acceso de Administrador es Incorrecta.");

class Administrador : public prueba::EntornoAcceso {
protected:
    users::usuariosadmin& abrir() {
        auto& v = core::ventana<users::usuariosadmin>();
        v.mostrar();
        return v;
    }
    static bool abierto() { return core::cargada<users::usuariosadmin>() != nullptr; }

    // What the gate did with `escrita`: the configuration's log action, or the message shown.
    QString intentar(const QString& escrita) {
        dialogos::usarGuion();
        principal().configuraciones.clear();
        auto& v = abrir();
        v.claveactual->setText(escrita);
        v.aceptar_Click();
        if (!principal().configuraciones.isEmpty()) {
            EXPECT_FALSE(abierto());
            return principal().configuraciones.front();
        }
        EXPECT_TRUE(abierto());
        EXPECT_TRUE(v.claveactual->text().isEmpty() || dialogos::mostrados().front().texto == kFalta);
        return dialogos::mostrados().empty() ? QString() : dialogos::mostrados().front().texto;
    }
};

TEST_P(Administrador, SoloLaClaveDelAdministradorActivo) {
    const int ana =
        persona({.nombre = "Ana Ruiz", .clave = users::cifrarclave("Adm1n"), .administrador = true});
    const int beto = persona({.nombre = "Beto Paz", .clave = users::cifrarclave("beto2")});
    const int carla = persona({.nombre = "Carla Sol", .administrador = true});

    carpeta().usuarioActivo(ana);
    EXPECT_EQ(intentar(QStringLiteral(" Adm1n ")),
              kConfiguracion + QStringLiteral(" Se hizo por medio del usuario administrador Ana Ruiz"));
    EXPECT_EQ(intentar(QStringLiteral("adm1n")), kIncorrectaAdministrador);
    EXPECT_EQ(intentar(QStringLiteral("  ")), kFalta);
    EXPECT_EQ(dialogos::mostrados().front().titulo, QStringLiteral("Atención..."));
    EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Critico);

    carpeta().usuarioActivo(beto);
    EXPECT_EQ(intentar(QStringLiteral("Adm1n")), kIncorrectaAdministrador);
    EXPECT_EQ(intentar(QStringLiteral("beto2")), kIncorrectaAdministrador);

    carpeta().usuarioActivo(carla); // an administrator without a password never passes
    EXPECT_EQ(intentar(QString()), kFalta);
    EXPECT_EQ(intentar(QStringLiteral("x")), kIncorrectaAdministrador);
    EXPECT_TRUE(lineasHistorial().empty());
}

TEST_P(Administrador, SinAdministradoresAlPulsarAceptarPasaSinNombre) {
    persona({.nombre = "Ana Ruiz", .clave = users::cifrarclave("Adm1n")});
    EXPECT_EQ(intentar(QStringLiteral("cualquiera")), kConfiguracion);
}

TEST_P(Administrador, UnaClaveEnTextoPlanoPasaYQuedaCifrada) {
    const int ana = persona({.nombre = "Ana Ruiz", .clave = "vieja1", .administrador = true});
    carpeta().usuarioActivo(ana);
    EXPECT_EQ(intentar(QStringLiteral("vieja1")),
              kConfiguracion + QStringLiteral(" Se hizo por medio del usuario administrador Ana Ruiz"));
    EXPECT_TRUE(users::comprobarclave(QStringLiteral("vieja1"), claveGuardada(ana)));
    EXPECT_FALSE(users::esclaveantigua(claveGuardada(ana)));
}

TEST_P(Administrador, AlCerrarseHabilitaLaConfiguracion) {
    auto& configuracion = core::ventana<config::configuracion>();
    configuracion.setEnabled(false);
    abrir().salir_Click();
    EXPECT_FALSE(abierto());
    EXPECT_TRUE(configuracion.isEnabled());
    EXPECT_TRUE(principal().configuraciones.isEmpty());
    configuracion.descargar();
}

INSTANTIATE_TEST_SUITE_P(Motores, Administrador, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
