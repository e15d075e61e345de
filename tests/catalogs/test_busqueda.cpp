#include "entorno_listas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace prueba;

class Busqueda : public Listas {
protected:
    // Anemia and Gripe at the top, Gripe holding Gripe aviar and Otitis.
    abmitempaci& abrirEnfermedades() {
        agregar("Lista Enfermedades Ginecologicas", {{"nombre", "Anemia"}, {"prioridad", 0}});
        const int gripe =
            agregar("Lista Enfermedades Ginecologicas", {{"nombre", "Gripe"}, {"prioridad", 0}});
        agregar("Lista Enfermedades Ginecologicas",
                {{"nombre", "Gripe aviar"}, {"prioridad", 0}, {"nivel", gripe}});
        agregar("Lista Enfermedades Ginecologicas",
                {{"nombre", "Otitis"}, {"prioridad", 0}, {"nivel", gripe}});
        return abrir(20);
    }

    static void enter(abmitempaci& lista) { QTest::keyClick(lista.texbus, Qt::Key_Return); }

    static QString elegido(const abmitempaci& lista) {
        const auto nodo = lista.tree->seleccionado();
        return nodo ? nodo->texto() : QString();
    }
    static QString negrita(const abmitempaci& lista) {
        for (int i = 1; i <= lista.tree->cantidad(); ++i)
            if (lista.tree->nodo(i).negrita()) return lista.tree->nodo(i).texto();
        return {};
    }
};

const QString kSinMas = QStringLiteral("Resultados de la búsqueda|No se encontraron más coincidencias.");

TEST_P(Busqueda, EnterRecorreLasCoincidenciasEnElOrdenDelArbolYVuelveArriba) {
    abmitempaci& lista = abrirEnfermedades();
    lista.texbus->setText("gri");
    EXPECT_EQ(elegido(lista), "Gripe");
    EXPECT_EQ(negrita(lista), "Gripe");
    EXPECT_EQ(lista.nom->text(), " Gripe");
    enter(lista);
    EXPECT_EQ(elegido(lista), "Gripe aviar");
    EXPECT_EQ(negrita(lista), "Gripe aviar");
    EXPECT_EQ(negritas(lista), 1);
    EXPECT_TRUE(dialogos::mostrados().empty());
    enter(lista);
    EXPECT_EQ(mostrados(), QStringList({kSinMas}));
    EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Informacion);
    EXPECT_EQ(elegido(lista), "Gripe aviar");
    enter(lista);
    EXPECT_EQ(elegido(lista), "Gripe");
    EXPECT_EQ(negritas(lista), 1);
    EXPECT_EQ(dialogos::mostrados().size(), 1u);
}

TEST_P(Busqueda, UnaBusquedaSinCoincidenciasCallaYQuitaLaNegrita) {
    abmitempaci& lista = abrirEnfermedades();
    lista.texbus->setText("oti");
    EXPECT_EQ(negrita(lista), "Otitis");
    lista.texbus->setText("zzz");
    EXPECT_TRUE(dialogos::mostrados().empty());
    EXPECT_EQ(negritas(lista), 0);
    EXPECT_EQ(elegido(lista), "Otitis");
    lista.texbus->setText("   ");
    EXPECT_TRUE(dialogos::mostrados().empty());
}

TEST_P(Busqueda, UnaLetraMasBuscaDesdeArribaAunqueLaCoincidenciaEsteAntes) {
    abmitempaci& lista = abrirEnfermedades();
    lista.texbus->setText("e");
    EXPECT_EQ(elegido(lista), "Anemia");
    enter(lista);
    enter(lista);
    EXPECT_EQ(elegido(lista), "Gripe aviar");
    lista.texbus->setText("em");
    EXPECT_EQ(elegido(lista), "Anemia");
    EXPECT_EQ(negritas(lista), 1);
}

TEST_P(Busqueda, PorDescripcionBuscaEnLasEtiquetasSinMirarLosNombres) {
    agregar("Lista Vademecum",
            {{"Droga", "Ibuprofeno"}, {"prioridad", 0}, {"Descripcion", "Antiinflamatorio"}});
    agregar("Lista Vademecum", {{"Droga", "Inflamex"}, {"prioridad", 0}, {"Descripcion", "jarabe"}});
    abmitempaci& lista = abrir(17, 3, 0);
    catalogs::configurarMedicamento(lista);
    lista.buscardes->click();
    lista.texbus->setText("INFLAM");
    EXPECT_EQ(elegido(lista), "Ibuprofeno");
    enter(lista);
    EXPECT_EQ(mostrados(), QStringList({kSinMas}));
    lista.buscarnom->click();
    EXPECT_EQ(elegido(lista), "Inflamex");
}

TEST_P(Busqueda, BuscarDespuesDeEliminarNoFallaNiDejaDosNegritas) {
    abmitempaci& lista = abrirEnfermedades();
    lista.texbus->setText("i");
    enter(lista);
    enter(lista);
    EXPECT_EQ(elegido(lista), "Gripe aviar");
    // The matched item and its index go; the remembered positions name nodes no more.
    dialogos::usarGuion({"Si"});
    elegir(lista, "Gripe");
    lista.eliminar->click();
    EXPECT_EQ(arbol(lista), QStringList({"Anemia [0]"}));
    enter(lista);
    EXPECT_LE(negritas(lista), 1);
    enter(lista);
    enter(lista);
    EXPECT_LE(negritas(lista), 1);
    for (const auto& m : dialogos::mostrados())
        EXPECT_NE(m.titulo, "Error...") << m.texto.toStdString();
    lista.texbus->setText("anem");
    EXPECT_EQ(elegido(lista), "Anemia");
    EXPECT_EQ(negritas(lista), 1);
}

TEST_P(Busqueda, BuscarDespuesDeUnBorradoAnteriorDejaUnaSolaNegrita) {
    abmitempaci& lista = abrirEnfermedades();
    lista.texbus->setText("oti");
    dialogos::usarGuion({"Si"});
    elegir(lista, "Anemia");
    lista.eliminar->click();
    enter(lista);
    EXPECT_LE(negritas(lista), 1);
    lista.texbus->setText("o");
    EXPECT_EQ(elegido(lista), "Otitis");
    EXPECT_EQ(negritas(lista), 1);
}

TEST_P(Busqueda, LosHijosDeCadaPadreSeRecorrenJuntosAunqueSeAgreguenEnOtroOrden) {
    // Beta's children are added first (its id is lower), yet Alfa's come first in the walk.
    const int beta = agregar("Lista Operaciones Ginecologicas", {{"nombre", "Beta"}, {"prioridad", 0}});
    const int alfa = agregar("Lista Operaciones Ginecologicas", {{"nombre", "Alfa"}, {"prioridad", 0}});
    agregar("Lista Operaciones Ginecologicas",
            {{"nombre", "Hijo de Beta"}, {"prioridad", 0}, {"nivel", beta}});
    agregar("Lista Operaciones Ginecologicas",
            {{"nombre", "Hijo de Alfa"}, {"prioridad", 0}, {"nivel", alfa}});
    abmitempaci& lista = abrir(21);
    EXPECT_EQ(arbol(lista),
              QStringList({"Alfa [0]", "  Hijo de Alfa [0]", "Beta [0]", "  Hijo de Beta [0]"}));
    lista.texbus->setText("hijo");
    EXPECT_EQ(elegido(lista), "Hijo de Alfa");
    enter(lista);
    EXPECT_EQ(elegido(lista), "Hijo de Beta");
    enter(lista);
    EXPECT_EQ(mostrados(), QStringList({kSinMas}));
}

INSTANTIATE_TEST_SUITE_P(Motores, Busqueda, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
