#include "entorno_listas.h"
#include "patients/pacientes.h"
#include "platform/controles/lista.h"

#include <QTest>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace prueba;

class Planes : public Listas {
protected:
    // The editor of an existing insurer, with its plans listed.
    saveitempaci& editarCobertura(const QString& nombre = QStringLiteral("Una")) {
        abmitempaci& lista = abrir(1);
        elegir(lista, nombre);
        lista.modificar->click();
        return editor();
    }
    static QStringList planes(const saveitempaci& e) {
        QStringList textos;
        for (int i = 0; i < e.listaplanes->cantidad(); ++i)
            textos << e.listaplanes->texto(i);
        return textos;
    }
};

TEST_P(Planes, UnaCoberturaNuevaNoAdmitePlanesTodavia) {
    abmitempaci& lista = abrir(1);
    lista.nuevo->click();
    saveitempaci& e = editor();
    EXPECT_TRUE(e.frameporcen->isVisibleTo(&e));
    EXPECT_FALSE(e.modificarplan->isEnabled());
    e.agregarplan->click();
    EXPECT_EQ(mostrados(),
              QStringList({"Atención...|Primero debe guardar la cobertura que está creando, luego podrá "
                           "crear los planes de la misma."}));
    EXPECT_EQ(contar("SELECT id FROM [Lista Planes]"), 0);
}

TEST_P(Planes, AgregarRecortaElNombreYNoEscribeAnteUnaRespuestaVacia) {
    const int una = agregar("Lista Coberturas", {{"nombre", "Una"}, {"prioridad", 0}});
    saveitempaci& e = editarCobertura();
    for (const char* respuesta : {"   ", "", "Cancelar"}) {
        dialogos::usarGuion({QString::fromUtf8(respuesta)});
        e.agregarplan->click();
        ASSERT_EQ(dialogos::mostrados().size(), 1u);
        EXPECT_EQ(dialogos::mostrados()[0].titulo, "Nuevo Plan");
        EXPECT_EQ(dialogos::mostrados()[0].texto, "Nombre del Plan:");
    }
    EXPECT_EQ(contar("SELECT id FROM [Lista Planes]"), 0);
    for (const char* respuesta : {"  Plan B  ", "Plan A", "Plan A"}) {
        dialogos::usarGuion({QString::fromUtf8(respuesta)});
        e.agregarplan->click();
    }
    EXPECT_EQ(planes(e), QStringList({"Plan A", "Plan A", "Plan B"}));
    EXPECT_EQ(e.listaplanes->indice(), 0);
    EXPECT_TRUE(e.modificarplan->isEnabled());
    EXPECT_EQ(
        contar(QStringLiteral("SELECT id FROM [Lista Planes] WHERE idcobertura = %1 AND nombre = 'Plan B'")
                   .arg(una)),
        1);
}

TEST_P(Planes, UnNombreRenombradoQuedaEnSuLugarHastaListarOtraVez) {
    const int una = agregar("Lista Coberturas", {{"nombre", "Una"}, {"prioridad", 0}});
    agregar("Lista Planes", {{"idcobertura", una}, {"nombre", "Alfa"}});
    agregar("Lista Planes", {{"idcobertura", una}, {"nombre", "Beta"}});
    saveitempaci& e = editarCobertura();
    e.listaplanes->asignarIndice(1);
    dialogos::usarGuion({"  Aaa  "});
    e.modificarplan->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].titulo, "Modificar Plan");
    EXPECT_EQ(planes(e), QStringList({"Alfa", "Aaa"}));
    EXPECT_EQ(contar("SELECT id FROM [Lista Planes] WHERE nombre = 'Aaa'"), 1);
    dialogos::usarGuion({"Cancelar"});
    e.modificarplan->click();
    EXPECT_EQ(planes(e), QStringList({"Alfa", "Aaa"}));
    e.listarplanes();
    EXPECT_EQ(planes(e), QStringList({"Aaa", "Alfa"}));
}

TEST_P(Planes, RenombrarUnPlanBorradoLoDiceYListaOtraVez) {
    const int una = agregar("Lista Coberturas", {{"nombre", "Una"}, {"prioridad", 0}});
    const int plan = agregar("Lista Planes", {{"idcobertura", una}, {"nombre", "Alfa"}});
    saveitempaci& e = editarCobertura();
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Lista Planes] WHERE id = %1").arg(plan));
    e.modificarplan->click();
    EXPECT_EQ(mostrados(),
              QStringList({"Atención...|Este Registro ya No existe, debe haber sido eliminado por otro "
                           "usuario."}));
    EXPECT_TRUE(planes(e).isEmpty());
    EXPECT_FALSE(e.eliminarplan->isEnabled());
}

TEST_P(Planes, EliminarUnPlanSeLlevaSusPreciosYDejaElPlanDeLosPacientes) {
    const int una = agregar("Lista Coberturas", {{"nombre", "Una"}, {"prioridad", 0}});
    const int alfa = agregar("Lista Planes", {{"idcobertura", una}, {"nombre", "Alfa"}});
    const int beta = agregar("Lista Planes", {{"idcobertura", una}, {"nombre", "Beta"}});
    for (const int plan : {alfa, beta})
        agregar("Lista Precios", {{"idobrasocial", una}, {"idplan", plan}});
    agregar("Pacientes", {{"NroHC", 1}, {"idcobertura", una}, {"idplan", alfa}});
    saveitempaci& e = editarCobertura();

    core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET accesoeliminaritems = 0"));
    dialogos::usarGuion();
    e.eliminarplan->click();
    EXPECT_EQ(mostrados(),
              QStringList({"Atención...|No tiene permiso para ejecutar esta acción. Consulte con el "
                           "Administrador del sistema para definir sus permisos de accesos."}));
    EXPECT_EQ(contar("SELECT id FROM [Lista Planes]"), 2);

    core::conexion.ejecutar(QStringLiteral("UPDATE [Lista Doctores] SET accesoeliminaritems = -1"));
    dialogos::usarGuion({"Si"});
    e.eliminarplan->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1u);
    EXPECT_EQ(dialogos::mostrados()[0].texto, "¿Seguro que desea Eliminar el Plan seleccionado?");
    EXPECT_EQ(dialogos::mostrados()[0].titulo, "Atención...");
    EXPECT_EQ(planes(e), QStringList({"Beta"}));
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Lista Precios] WHERE idplan = %1").arg(alfa)), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Lista Precios] WHERE idplan = %1").arg(beta)), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM Pacientes WHERE idplan = %1").arg(alfa)), 1);
}

TEST_P(Planes, UnNombreDeVeintiunCaracteresSeRechazaSinAgregarNada) {
    agregar("Lista Coberturas", {{"nombre", "Una"}, {"prioridad", 0}});
    saveitempaci& e = editarCobertura();
    dialogos::usarGuion({"123456789012345678901"});
    e.agregarplan->click();
    ASSERT_EQ(dialogos::mostrados().size(), 2u);
    EXPECT_EQ(dialogos::mostrados()[1].titulo, "Error...");
    EXPECT_EQ(contar("SELECT id FROM [Lista Planes]"), 0);
    EXPECT_TRUE(planes(e).isEmpty());
}

TEST_P(Planes, CerrarDespuesDeAgregarUnaCoberturaDesdeLaFichaConservaSuEleccion) {
    const int elegida = agregar("Lista Coberturas", {{"nombre", "Elegida"}, {"prioridad", 0}});
    agregar("Lista Coberturas", {{"nombre", "Otra"}, {"prioridad", 0}});
    auto& ficha = core::ventana<patients::pacientes>();
    ficha.listarlistas(1, 0, 0);
    for (int i = 0; i < ficha.cobertura->cantidad(); ++i)
        if (ficha.cobertura->datoItem(i) == elegida) ficha.cobertura->asignarIndice(i);

    auto abrirDesdeLaFicha = [&ficha] {
        catalogs::Apertura apertura;
        apertura.ranura = 1;
        apertura.tipo = 1;
        apertura.titulo = QStringLiteral("Coberturas Médicas");
        apertura.abridor = &ficha;
        apertura.preparar = [](abmitempaci& lista) { catalogs::configurarSoloMantenimiento(lista); };
        return std::ref(catalogs::abrirabmitempaci(apertura));
    };
    abmitempaci& lista = abrirDesdeLaFicha();
    EXPECT_FALSE(ficha.isEnabled());
    lista.nuevo->click();
    editor(1).nombre->setText("Aaa Nueva");
    editor(1).guardar->click();
    lista.cancelar->click();
    EXPECT_TRUE(ficha.isEnabled());
    ASSERT_EQ(ficha.cobertura->cantidad(), 4);
    EXPECT_EQ(ficha.cobertura->texto(1), "Aaa Nueva");
    EXPECT_EQ(ficha.cobertura->datoItem(ficha.cobertura->indice()), elegida);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    abmitempaci& otra = abrirDesdeLaFicha();
    dialogos::usarGuion({"Si"});
    elegir(otra, "Elegida");
    otra.eliminar->click();
    QTest::keyClick(otra.tree, Qt::Key_Escape);
    EXPECT_EQ(ficha.cobertura->cantidad(), 3);
    EXPECT_EQ(ficha.cobertura->indice(), 0);
    EXPECT_EQ(ficha.cobertura->datoItem(0), -1);
}

TEST_P(Planes, CerrarSinCambiosNoTocaLaListaDeLaFicha) {
    agregar("Lista Coberturas", {{"nombre", "Una"}, {"prioridad", 0}});
    auto& ficha = core::ventana<patients::pacientes>();
    ficha.cobertura->agregar("Vieja");
    catalogs::Apertura apertura;
    apertura.ranura = 1;
    apertura.tipo = 1;
    apertura.abridor = &ficha;
    abmitempaci& lista = catalogs::abrirabmitempaci(apertura);
    lista.cancelar->click();
    EXPECT_EQ(ficha.cobertura->cantidad(), 1);
    EXPECT_TRUE(ficha.isEnabled());
}

TEST_P(Planes, UnSegundoAbridorDeLaRanuraDevuelveLaVentanaAlPrimero) {
    auto& ficha = core::ventana<patients::pacientes>();
    catalogs::Apertura apertura;
    apertura.ranura = 1;
    apertura.tipo = 2;
    apertura.abridor = &ficha;
    catalogs::abrirabmitempaci(apertura);
    EXPECT_FALSE(ficha.isEnabled());
    apertura.abridor = &abridor();
    abmitempaci& segunda = catalogs::abrirabmitempaci(apertura);
    EXPECT_TRUE(ficha.isEnabled());
    EXPECT_FALSE(abridor().isEnabled());
    EXPECT_EQ(segunda.formuprimario, "abridorprueba");
    segunda.cancelar->click();
    EXPECT_TRUE(abridor().isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Motores, Planes, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
