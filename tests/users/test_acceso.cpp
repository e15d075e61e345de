#include "entorno_acceso.h"
#include "platform/controles/limite_texto.h"
#include "platform/controles/lista.h"
#include "users/acceso.h"
#include "users/claves.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace {

namespace dialogos = platform::dialogos;
using prueba::EntornoAcceso;

const QString kIncorrecta = QStringLiteral("La Clave de Acceso es Incorrecta.");
const QString kFaltaClave = QStringLiteral("Debe ingresar la Clave de Acceso del Usuario seleccionado.");
const QString kSinSucursal = QStringLiteral("El usuario o profesional seleccionado no corresponde a ninguna "
                                            "sucursal. ¿Desea continuar con el proceso?");

class Acceso : public EntornoAcceso {
protected:
    // The login as the start-up opens it (loginarranque 1) or after the network window (0).
    users::acceso& abrir(bool alArrancar = true) {
        core::mostraracceso(alArrancar);
        return core::ventana<users::acceso>();
    }
    static bool abierto() { return core::cargada<users::acceso>() != nullptr; }

    void elegir(users::acceso& v, const QString& nombre) {
        const int indice = v.lisusuarios->findText(nombre);
        ASSERT_GE(indice, 0) << nombre.toStdString();
        v.lisusuarios->asignarIndice(indice);
    }
    void entrar(users::acceso& v, const QString& nombre, const QString& clave) {
        elegir(v, nombre);
        v.claveactual->setText(clave);
        v.aceptar_Click();
    }
    static QStringList nombres(const users::acceso& v) {
        QStringList lista;
        for (int i = 0; i < v.lisusuarios->cantidad(); ++i)
            lista << v.lisusuarios->texto(i);
        return lista;
    }
};

TEST_P(Acceso, ListaDeUsuariosPorPrioridadYNombreSinLosDeSoloAgenda) {
    persona({.nombre = "  Zoe Paz ", .prioridad = 5});
    const int beto = persona({.nombre = "Beto O'Hara", .tipo = 1});
    persona({.nombre = "Ana Ruiz"});
    persona({.nombre = "Agenda Sala 1", .tipo = 2, .prioridad = 9});
    carpeta().usuarioActivo(beto);
    auto& v = abrir();
    EXPECT_EQ(nombres(v), (QStringList{"Zoe Paz", "Ana Ruiz", "Beto O'Hara"}));
    EXPECT_EQ(v.lisusuarios->texto(), QStringLiteral("Beto O'Hara"));
    EXPECT_EQ(v.lisusuarios->datoItem(2), beto);

    v.buscarusuario->setText(QStringLiteral("'H"));
    EXPECT_EQ(nombres(v), QStringList{"Beto O'Hara"});
    v.buscarusuario->setText(QStringLiteral(" a "));
    EXPECT_EQ(nombres(v), (QStringList{"Zoe Paz", "Ana Ruiz", "Beto O'Hara"}));
    EXPECT_EQ(v.lisusuarios->indice(), 2);
    v.buscarusuario->setText(QStringLiteral("Sala"));
    EXPECT_TRUE(nombres(v).isEmpty());
    v.buscarusuario->setText(QStringLiteral("%"));
    EXPECT_TRUE(nombres(v).isEmpty());
    v.buscarusuario->setText(QStringLiteral("Zoe"));
    EXPECT_EQ(v.lisusuarios->indice(), 0); // the active user is filtered out: the first entry
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(platform::controles::limiteTexto(v.buscarusuario), 50);
}

TEST_P(Acceso, ConVariosUsuariosLaClaveCorrectaEntraYLaIncorrectaNo) {
    const int ana = persona({.nombre = "Ana Ruiz", .clave = users::cifrarclave(QStringLiteral("abc"))});
    persona({.nombre = "Beto Paz", .clave = users::cifrarclave(QStringLiteral("xyz"))});
    carpeta().usuarioActivo(0);
    auto& v = abrir();
    EXPECT_NE(v.focusWidget(), v.claveactual);

    entrar(v, QStringLiteral("Ana Ruiz"), QStringLiteral("xyz"));
    entrar(v, QStringLiteral("Ana Ruiz"), QStringLiteral("ABC"));
    EXPECT_EQ(textosMostrados(), (std::vector<QString>{kIncorrecta, kIncorrecta}));
    EXPECT_EQ(dialogos::mostrados().back().titulo, QStringLiteral("Atención..."));
    EXPECT_EQ(dialogos::mostrados().back().icono, dialogos::Icono::Critico);
    EXPECT_TRUE(v.claveactual->text().isEmpty());
    EXPECT_EQ(v.focusWidget(), v.claveactual);
    EXPECT_EQ(usuarioDelSetup(), 0);
    EXPECT_FALSE(principalAbierta());
    EXPECT_TRUE(lineasHistorial().empty());

    core::iniciocompleto = 0;
    entrar(v, QStringLiteral("Ana Ruiz"), QStringLiteral(" abc "));
    EXPECT_EQ(usuarioDelSetup(), ana);
    ASSERT_TRUE(principalAbierta());
    EXPECT_EQ(principal().panel(2).text(), QStringLiteral("Usuario Activo: Ana Ruiz"));
    EXPECT_EQ(principal().botonesactivados, 1);
    EXPECT_TRUE(principal().isVisible());
    EXPECT_TRUE(principal().inicios.isEmpty()); // the main window's own load opens it at the first login
    EXPECT_TRUE(lineasHistorial().empty());     // and logs the entry
    EXPECT_EQ(core::iniciocompleto, 1);
    EXPECT_FALSE(abierto());
}

TEST_P(Acceso, UnSoloUsuarioTecleaSuClaveYEnter) {
    const int ana = persona({.nombre = "Ana Ruiz", .clave = users::cifrarclave(QStringLiteral("Clave7"))});
    auto& v = abrir();
    ASSERT_EQ(v.lisusuarios->cantidad(), 1);
    EXPECT_EQ(v.focusWidget(), v.claveactual);
    QTest::keyClicks(v.claveactual, QStringLiteral("Cl ave.7"));
    QKeyEvent enie(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ñ"));
    QCoreApplication::sendEvent(v.claveactual, &enie);
    EXPECT_EQ(v.claveactual->text(), QStringLiteral("Clave7"));
    EXPECT_EQ(platform::controles::limiteTexto(v.claveactual), 20);
    EXPECT_EQ(v.claveactual->echoMode(), QLineEdit::Password);
    QTest::keyClick(v.claveactual, Qt::Key_Return);
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(usuarioDelSetup(), ana);
    EXPECT_FALSE(abierto());
}

TEST_P(Acceso, UnaLetraEnLaListaEmpiezaLaClave) {
    persona({.nombre = "Ana Ruiz", .clave = users::cifrarclave(QStringLiteral("q1"))});
    persona({.nombre = "Beto Paz"});
    auto& v = abrir();
    v.claveactual->setText(QStringLiteral("viejo"));
    QTest::keyClick(v.lisusuarios, Qt::Key_Period);
    EXPECT_EQ(v.claveactual->text(), QStringLiteral("viejo"));
    QTest::keyClick(v.lisusuarios, Qt::Key_Q);
    EXPECT_EQ(v.claveactual->text(), QStringLiteral("q"));
    EXPECT_EQ(v.claveactual->cursorPosition(), 1);
    EXPECT_EQ(v.focusWidget(), v.claveactual);
}

TEST_P(Acceso, ClaveVaciaYUsuarioSinClave) {
    const int sin = persona({.nombre = "Sin Clave"});
    persona({.nombre = "Con Clave", .clave = users::cifrarclave(QStringLiteral("abc"))});
    auto& v = abrir();
    entrar(v, QStringLiteral("Con Clave"), QStringLiteral("  "));
    entrar(v, QStringLiteral("Sin Clave"), QStringLiteral("abc"));
    EXPECT_EQ(textosMostrados(), (std::vector<QString>{kFaltaClave, kIncorrecta}));
    EXPECT_EQ(usuarioDelSetup(), 20);
    entrar(v, QStringLiteral("Sin Clave"), QStringLiteral(" "));
    EXPECT_EQ(usuarioDelSetup(), sin);
}

TEST_P(Acceso, ListaVaciaUsuarioBorradoYSinSucursal) {
    const int lejos = persona({.nombre = "Lejos", .sucursal = false});
    const int ana = persona({.nombre = "Ana Ruiz"});
    auto& v = abrir();
    v.buscarusuario->setText(QStringLiteral("Nadie"));
    v.aceptar_Click();
    EXPECT_EQ(textosMostrados().back(), QStringLiteral("Debe seleccionar un Usuario."));
    EXPECT_EQ(v.focusWidget(), v.buscarusuario);

    v.buscarusuario->clear();
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Doctores] WHERE id = ?"), {ana});
    dialogos::usarGuion({QStringLiteral("Si")}); // a deleted user belongs to no branch either
    entrar(v, QStringLiteral("Ana Ruiz"), {});
    EXPECT_EQ(textosMostrados(),
              (std::vector<QString>{kSinSucursal,
                                    QStringLiteral("Este usuario ya no se encuentra, seguramente acaba "
                                                   "de ser eliminado por el Administrador del sistema.")}));
    EXPECT_EQ(usuarioDelSetup(), 20);

    dialogos::usarGuion({QStringLiteral("No")});
    entrar(v, QStringLiteral("Lejos"), {});
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].texto, kSinSucursal);
    EXPECT_EQ(dialogos::mostrados()[0].botones, dialogos::Botones::SiNo);
    EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Exclamacion);
    EXPECT_EQ(usuarioDelSetup(), 20);
    dialogos::usarGuion({QStringLiteral("Si")});
    entrar(v, QStringLiteral("Lejos"), {});
    EXPECT_EQ(usuarioDelSetup(), lejos);
}

TEST_P(Acceso, DespuesDeLaRedHabilitaElPrincipalYAbreLaVentanaDeInicio) {
    persona({.nombre = "Ana Ruiz", .ventanainicio = 1});
    const int beto = persona({.nombre = "Beto Paz"});
    for (const bool agenda : {true, false}) {
        SCOPED_TRACE(agenda);
        principal().setEnabled(false);
        auto& v = abrir(false);
        entrar(v, agenda ? QStringLiteral("Ana Ruiz") : QStringLiteral("Beto Paz"), {});
        EXPECT_TRUE(principal().isEnabled());
        EXPECT_FALSE(principal().isVisible());
        EXPECT_EQ(principal().inicios.back(),
                  agenda ? QStringLiteral("agendas") : QStringLiteral("pacientes"));
    }
    EXPECT_EQ(principal().inicios.size(), 2);
    const auto lineas = lineasHistorial();
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[1].iddoctor, beto);
    EXPECT_EQ(lineas[1].ventana, QStringLiteral("Sistema General"));
    EXPECT_EQ(lineas[1].accion, QStringLiteral("Se ingresó al sistema."));
}

TEST_P(Acceso, UnaClaveEnTextoPlanoEntraUnaVezYQuedaCifrada) {
    const int ana = persona({.nombre = "Ana Ruiz", .clave = QStringLiteral("vieja1")});
    persona({.nombre = "Beto Paz"});
    entrar(abrir(), QStringLiteral("Ana Ruiz"), QStringLiteral("vieja1"));
    EXPECT_EQ(usuarioDelSetup(), ana);
    const QString guardada = claveGuardada(ana);
    EXPECT_TRUE(guardada.startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_FALSE(guardada.contains(QStringLiteral("vieja1")));

    carpeta().usuarioActivo(0);
    auto& v = abrir();
    entrar(v, QStringLiteral("Ana Ruiz"), QStringLiteral("Vieja1"));
    EXPECT_EQ(textosMostrados().back(), kIncorrecta);
    entrar(v, QStringLiteral("Ana Ruiz"), QStringLiteral("vieja1"));
    EXPECT_EQ(usuarioDelSetup(), ana);
    EXPECT_EQ(claveGuardada(ana), guardada);
    for (const auto& texto : textosMostrados())
        EXPECT_FALSE(texto.contains(QStringLiteral("ieja1")));
}

INSTANTIATE_TEST_SUITE_P(Motores, Acceso, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
