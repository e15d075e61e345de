#include "agenda/agendatele.h"
#include "agenda/nuevoagenda.h"
#include "entorno_botones.h"
#include "platform/controles/grilla.h"
#include "platform/controles/limite_texto.h"
#include "platform/db/conexion.h"

#include <QTest>

namespace {

using namespace botones;
using agenda::agendatele;
using agenda::nuevoagenda;
namespace dialogos = platform::dialogos;

const QString kDebeIngresar = QStringLiteral("Aviso...|Debe ingresar Apellido, Nombre y algún Teléfono");
const QString kYaNoExiste =
    QStringLiteral("Atención...|Este Registro ya No existe, debe haber sido eliminado por otro usuario.");
constexpr int kLetraA = 1;
constexpr int kLetraB = 2;
constexpr int kLetraN = 14;
constexpr int kLetraEnie = 15;
constexpr int kLetraZ = 27;

class AgendaTelefonica : public EntornoBotones {
protected:
    void SetUp() override {
        EntornoBotones::SetUp();
        descargarOtras = [] { core::descargarVentanas<nuevoagenda, agendatele>(); };
    }

    static int contacto(const QString& ape, const QString& nom, const QString& te1 = QStringLiteral("111"),
                        const QString& te2 = {}, const QString& direccion = {}) {
        return agregar("Agenda Telefonica",
                       {{"Ape", ape}, {"Nom", nom}, {"Te1", te1}, {"Te2", te2}, {"Direccion", direccion}});
    }

    static agendatele& libreta() {
        auto& t = core::ventana<agendatele>();
        t.listaragenda();
        t.mostrar();
        return t;
    }

    // Column 1 of every listed row, after a click on letter `indice`.
    static QStringList bajoLetra(agendatele& t, int indice) {
        t.letra[static_cast<std::size_t>(indice - 1)]->click();
        QStringList nombres;
        for (int fila = 1; fila < t.lista2->filas(); ++fila)
            nombres << t.lista2->texto(fila, 1);
        return nombres;
    }

    static QStringList filaDe(const agendatele& t, int fila) {
        QStringList celdas;
        for (int c = 0; c < 5; ++c)
            celdas << t.lista2->texto(fila, c);
        return celdas;
    }

    static nuevoagenda& agregarDesde(agendatele& t) {
        t.nuevo2->click();
        return core::ventana<nuevoagenda>();
    }

    static void llenar(nuevoagenda& e, const QString& ape, const QString& nom, const QString& te1,
                       const QString& te2 = {}, const QString& dom = {}) {
        e.ape->setText(ape);
        e.nom->setText(nom);
        e.tel1->setText(te1);
        e.tel2->setText(te2);
        e.dom->setText(dom);
    }

    static int contar(const QString& condicion, const std::vector<Valor>& valores = {}) {
        return platform::db::Registros(core::conexion, "SELECT * FROM [Agenda Telefonica] WHERE " + condicion,
                                       valores)
            .cantidad();
    }
};

TEST_P(AgendaTelefonica, CadaLetraListaLosApellidosQueEmpiezanConSusDosCaracteres) {
    contacto(QStringLiteral("Ávila"), QStringLiteral("Ana"));
    contacto(QStringLiteral("alvarez"), QStringLiteral("Luis"));
    contacto(QStringLiteral("Águila"), QStringLiteral("Eva"));
    contacto(QStringLiteral("Ñandú"), QStringLiteral("Pía"));
    contacto(QStringLiteral("Nube"), QStringLiteral("Sol"));
    contacto(QStringLiteral("   Bermúdez"), QStringLiteral("Ciro"));
    contacto(QStringLiteral("9 de Julio"), QStringLiteral("Club"));
    contacto(QStringLiteral("Ülrich"), QStringLiteral("Uwe"));
    auto& t = libreta();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Agenda Telefónica"));
    EXPECT_TRUE(t.letra[0]->isChecked());
    EXPECT_EQ(bajoLetra(t, kLetraA),
              (QStringList{QStringLiteral("Águila, Eva"), QStringLiteral("alvarez, Luis"),
                           QStringLiteral("Ávila, Ana")}));
    EXPECT_EQ(bajoLetra(t, kLetraEnie), QStringList{QStringLiteral("Ñandú, Pía")});
    EXPECT_EQ(bajoLetra(t, kLetraN), QStringList{QStringLiteral("Nube, Sol")});
    EXPECT_EQ(bajoLetra(t, kLetraB), QStringList{QStringLiteral("   Bermúdez, Ciro")});
    QStringList todas;
    for (int letra = 1; letra <= 27; ++letra)
        todas << bajoLetra(t, letra);
    EXPECT_EQ(todas.size(), 6);
    EXPECT_FALSE(todas.contains(QStringLiteral("9 de Julio, Club")));
    EXPECT_FALSE(todas.contains(QStringLiteral("Ülrich, Uwe")));
    EXPECT_EQ(t.letra[14]->text(), QStringLiteral("Ñ"));
    EXPECT_EQ(t.letra[26]->text(), QStringLiteral("Z"));
}

TEST_P(AgendaTelefonica, LaFilaMuestraElContactoYSuClaveOculta) {
    const int id = contacto(QStringLiteral("Bravo"), QStringLiteral("Eco"), QStringLiteral("123"), QString(),
                            QStringLiteral("Calle 1"));
    auto& t = libreta();
    bajoLetra(t, kLetraB);
    ASSERT_EQ(t.lista2->filas(), 2);
    EXPECT_EQ(filaDe(t, 1), (QStringList{QString::number(id), QStringLiteral("Bravo, Eco"),
                                         QStringLiteral("123"), QString(), QStringLiteral("Calle 1")}));
    EXPECT_EQ(t.lista2->anchoColumna(0), 0);
    EXPECT_EQ(t.lista2->texto(0, 1).trimmed(), QStringLiteral("Apellido y Nombre"));
    EXPECT_EQ(t.lista2->fila(), 1);
    EXPECT_EQ(t.lista2->columnaSel(), 4);
    EXPECT_TRUE(t.modificar->isEnabled());
    EXPECT_TRUE(t.eliminaragen->isEnabled());
}

TEST_P(AgendaTelefonica, UnaLetraVaciaDeshabilitaModificarYEliminar) {
    contacto(QStringLiteral("Bravo"), QStringLiteral("Eco"));
    auto& t = libreta();
    EXPECT_TRUE(bajoLetra(t, kLetraZ).isEmpty());
    EXPECT_FALSE(t.modificar->isEnabled());
    EXPECT_FALSE(t.eliminaragen->isEnabled());
    emit t.lista2->dobleClic();
    EXPECT_EQ(core::cargada<nuevoagenda>(), nullptr);
    EXPECT_TRUE(mostrados().isEmpty());
}

TEST_P(AgendaTelefonica, AgregarGuardaLoEscritoRecortadoYSoloConElSegundoTelefono) {
    auto& t = libreta();
    auto& e = agregarDesde(t);
    EXPECT_EQ(agenda::contactonuevo, -1);
    EXPECT_FALSE(t.isEnabled());
    llenar(e, QStringLiteral("  O'Hara % #1 "), QStringLiteral(" \"Tito\" "), QString(),
           QStringLiteral("4455"), QStringLiteral(" Av. 50% ' "));
    e.guardar->click();
    EXPECT_TRUE(mostrados().isEmpty());
    procesar();
    EXPECT_EQ(core::cargada<nuevoagenda>(), nullptr);
    EXPECT_TRUE(t.isEnabled());
    EXPECT_EQ(contar(QStringLiteral("Ape = ? AND Nom = ? AND Te1 = '' AND Te2 = ? AND Direccion = ?"),
                     {QStringLiteral("O'Hara % #1"), QStringLiteral("\"Tito\""), QStringLiteral("4455"),
                      QStringLiteral("Av. 50% '")}),
              1);
    EXPECT_EQ(bajoLetra(t, 16), QStringList{QStringLiteral("O'Hara % #1, \"Tito\"")});
}

TEST_P(AgendaTelefonica, GuardarRechazaNombresOTelefonosEnBlanco) {
    const struct {
        const char* ape;
        const char* nom;
        const char* te1;
        const char* te2;
    } casos[] = {{"   ", "Ana", "1", ""}, {"Paz", "   ", "1", ""}, {"Paz", "Ana", "", ""}, {"", "", "", ""}};
    auto& t = libreta();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ape) + "|" + c.nom + "|" + c.te1);
        auto& e = agregarDesde(t);
        llenar(e, QString::fromUtf8(c.ape), QString::fromUtf8(c.nom), QString::fromUtf8(c.te1),
               QString::fromUtf8(c.te2));
        dialogos::usarGuion();
        e.guardar->click();
        EXPECT_EQ(mostrados(), QStringList{kDebeIngresar});
        EXPECT_EQ(dialogos::mostrados().front().icono, dialogos::Icono::Critico);
        EXPECT_NE(core::cargada<nuevoagenda>(), nullptr);
        e.cancelar->click();
        procesar();
        EXPECT_TRUE(t.isEnabled());
    }
    EXPECT_EQ(contar(QStringLiteral("1 = 1")), 0);
}

TEST_P(AgendaTelefonica, LosTelefonosSoloTomanDigitos) {
    auto& e = agregarDesde(libreta());
    e.show();
    QTest::keyClicks(e.tel1, QStringLiteral("12a+3 4-5."));
    QTest::keyClicks(e.tel2, QStringLiteral("+54 9"));
    EXPECT_EQ(e.tel1->text(), QStringLiteral("12345"));
    EXPECT_EQ(e.tel2->text(), QStringLiteral("549"));
    QTest::keyClick(e.tel1, Qt::Key_Backspace);
    EXPECT_EQ(e.tel1->text(), QStringLiteral("1234"));
    QTest::keyClicks(e.ape, QStringLiteral("a+1"));
    EXPECT_EQ(e.ape->text(), QStringLiteral("a+1"));
    EXPECT_EQ(platform::controles::limiteTexto(e.ape), 30);
    EXPECT_EQ(platform::controles::limiteTexto(e.nom), 30);
    EXPECT_EQ(platform::controles::limiteTexto(e.tel1), 20);
    EXPECT_EQ(platform::controles::limiteTexto(e.tel2), 20);
    EXPECT_EQ(platform::controles::limiteTexto(e.dom), 50);
}

TEST_P(AgendaTelefonica, ModificarConOtraInicialSacaAlContactoDeLaLetra) {
    const int id = contacto(QStringLiteral("  Bravo "), QStringLiteral("Eco"), QStringLiteral("1"),
                            QStringLiteral("2"), QStringLiteral("Dir"));
    contacto(QStringLiteral("Brisa"), QStringLiteral("Mar"));
    auto& t = libreta();
    bajoLetra(t, kLetraB);
    t.modificar->click();
    auto& e = core::ventana<nuevoagenda>();
    EXPECT_EQ(agenda::contactonuevo, 0);
    EXPECT_EQ(e.ape->text(), QStringLiteral("Bravo"));
    EXPECT_EQ(e.tel2->text(), QStringLiteral("2"));
    EXPECT_EQ(e.dom->text(), QStringLiteral("Dir"));
    e.ape->setText(QStringLiteral("Zorrilla"));
    e.guardar->click();
    EXPECT_TRUE(mostrados().isEmpty());
    EXPECT_TRUE(t.letra[1]->isChecked());
    EXPECT_EQ(bajoLetra(t, kLetraB), QStringList{QStringLiteral("Brisa, Mar")});
    EXPECT_EQ(contar(QStringLiteral("id = ? AND Ape = ?"), {id, QStringLiteral("Zorrilla")}), 1);
}

TEST_P(AgendaTelefonica, UnContactoBorradoPorOtraConexionSeInforma) {
    const int id = contacto(QStringLiteral("Bravo"), QStringLiteral("Eco"));
    auto& t = libreta();
    bajoLetra(t, kLetraB);
    platform::db::Conexion otra(core::conexion.parametros());
    // Changed after the entry window opened, then gone before the save.
    t.modificar->click();
    auto& e = core::ventana<nuevoagenda>();
    otra.ejecutar(QStringLiteral("DELETE FROM [Agenda Telefonica] WHERE id = ?"), {id});
    e.nom->setText(QStringLiteral("Otro"));
    e.guardar->click();
    EXPECT_EQ(mostrados(), QStringList{kYaNoExiste});
    EXPECT_NE(core::cargada<nuevoagenda>(), nullptr);
    EXPECT_EQ(contar(QStringLiteral("1 = 1")), 0);
    e.cancelar->click();
    procesar();
    // Gone before "Modificar": no entry window.
    dialogos::usarGuion();
    t.modificar->click();
    EXPECT_EQ(mostrados(), QStringList{kYaNoExiste});
    EXPECT_EQ(core::cargada<nuevoagenda>(), nullptr);
    EXPECT_TRUE(t.isEnabled());
    EXPECT_EQ(t.lista2->filas(), 2);
    // "Eliminar" of a contact already gone: no message, and the list lacks it.
    dialogos::usarGuion({QStringLiteral("Si")});
    t.eliminaragen->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(mostrados().front(),
              QStringLiteral("Confirmación...|¿Seguro que desea eliminar el registro seleccionado?."));
    EXPECT_EQ(t.lista2->filas(), 1);
    EXPECT_FALSE(t.modificar->isEnabled());
}

TEST_P(AgendaTelefonica, EliminarPreguntaYNoBorraConNo) {
    contacto(QStringLiteral("Bravo"), QStringLiteral("Eco"));
    auto& t = libreta();
    bajoLetra(t, kLetraB);
    dialogos::usarGuion();
    t.eliminaragen->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados().front().botones, dialogos::Botones::SiNo);
    EXPECT_EQ(dialogos::mostrados().front().respuesta, QStringLiteral("No"));
    EXPECT_EQ(contar(QStringLiteral("1 = 1")), 1);
    dialogos::usarGuion({QStringLiteral("Si")});
    t.eliminaragen->click();
    EXPECT_EQ(contar(QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(t.lista2->filas(), 1);
}

TEST_P(AgendaTelefonica, DobleClicModificaYEscCierra) {
    contacto(QStringLiteral("Bravo"), QStringLiteral("Eco"));
    auto& t = libreta();
    bajoLetra(t, kLetraB);
    emit t.lista2->dobleClic();
    ASSERT_NE(core::cargada<nuevoagenda>(), nullptr);
    EXPECT_EQ(core::cargada<nuevoagenda>()->ape->text(), QStringLiteral("Bravo"));
    core::cargada<nuevoagenda>()->descargar();
    procesar();
    EXPECT_TRUE(t.isEnabled());
    QTest::keyClick(t.lista2, Qt::Key_Escape);
    procesar();
    EXPECT_EQ(core::cargada<agendatele>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Motores, AgendaTelefonica, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);

} // namespace
