#include "entorno_acceso.h"
#include "platform/controles/limite_texto.h"
#include "platform/controles/lista.h"
#include "users/acceso2.h"
#include "users/claves.h"

#include <QLineEdit>

namespace {

namespace dialogos = platform::dialogos;

class CambioDeUsuario : public prueba::EntornoAcceso {
protected:
    void SetUp() override {
        EntornoAcceso::SetUp();
        ana_ = persona({.nombre = "Ana Ruiz", .clave = users::cifrarclave(QStringLiteral("abc"))});
        beto_ = persona({.nombre = "Beto Paz", .clave = users::cifrarclave(QStringLiteral("xyz"))});
        carpeta().usuarioActivo(ana_);
        principal().show();
        core::iniciocompleto = 0;
    }

    users::acceso2& abrir() {
        auto& v = core::ventana<users::acceso2>();
        v.listarusuarios();
        v.mostrar();
        return v;
    }
    static bool abierto() { return core::cargada<users::acceso2>() != nullptr; }
    void cambiar(users::acceso2& v, const QString& nombre, const QString& clave) {
        v.lisusuarios->asignarIndice(v.lisusuarios->findText(nombre));
        v.claveactual->setText(clave);
        v.aceptar_Click();
    }

    int ana_ = 0;
    int beto_ = 0;
};

TEST_P(CambioDeUsuario, ElNuevoUsuarioQuedaActivoYSeRegistraElCambio) {
    auto& v = abrir();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Cambiar Usuario Activo del Sistema"));
    EXPECT_EQ(v.lisusuarios->texto(), QStringLiteral("Ana Ruiz"));
    EXPECT_EQ(platform::controles::limiteTexto(v.buscarusuario), 20);
    cambiar(v, QStringLiteral("Beto Paz"), QStringLiteral(" xyz"));
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(usuarioDelSetup(), beto_);
    EXPECT_EQ(principal().panel(2).text(), QStringLiteral("Usuario Activo: Beto Paz"));
    EXPECT_EQ(principal().botonesactivados, 1);
    EXPECT_TRUE(principal().inicios.isEmpty());
    EXPECT_EQ(core::iniciocompleto, 0);
    EXPECT_FALSE(abierto());
    const auto lineas = lineasHistorial();
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0].iddoctor, beto_);
    EXPECT_EQ(lineas[0].ventana, QStringLiteral("Cambiar Usuario del Sistema"));
    EXPECT_EQ(lineas[0].accion,
              QStringLiteral("Se cambió al usuario activo Ana Ruiz por el usuario Beto Paz."));
}

TEST_P(CambioDeUsuario, ElMismoUsuarioYUnAnteriorBorrado) {
    cambiar(abrir(), QStringLiteral("Ana Ruiz"), QStringLiteral("abc"));
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Doctores] WHERE id = ?"), {ana_});
    cambiar(abrir(), QStringLiteral("Beto Paz"), QStringLiteral("xyz"));
    const auto lineas = lineasHistorial();
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[0].accion,
              QStringLiteral("Se cambió al usuario activo Ana Ruiz por el usuario Ana Ruiz."));
    EXPECT_EQ(lineas[1].accion, QStringLiteral("Se cambió al usuario activo  por el usuario Beto Paz."));
    EXPECT_EQ(principal().botonesactivados, 2);
}

TEST_P(CambioDeUsuario, CancelarTrasUnRechazoNoCambiaNada) {
    auto& v = abrir();
    cambiar(v, QStringLiteral("Beto Paz"), QStringLiteral("abc"));
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].texto, QStringLiteral("La Clave de Acceso es Incorrecta."));
    EXPECT_TRUE(v.claveactual->text().isEmpty());
    EXPECT_TRUE(abierto());
    v.salir_Click();
    EXPECT_FALSE(abierto());
    EXPECT_EQ(usuarioDelSetup(), ana_);
    EXPECT_TRUE(lineasHistorial().empty());
    EXPECT_EQ(principal().botonesactivados, 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, CambioDeUsuario, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
