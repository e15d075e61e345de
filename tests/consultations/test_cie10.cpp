#include "consultations/catalogo_cie10.h"
#include "entorno_cie10.h"

#include <QLineEdit>
#include <QTest>

namespace {

using namespace prueba;

// --- Tree -----------------------------------------------------------------------------------------

TEST_P(Cie10, LaCargaMuestraLasRaicesYSusHijosYCadaExpansionCargaLosNietosUnaVez) {
    cie10& ventana = abrir();
    EXPECT_EQ(arbol(ventana),
              QStringList({"Capítulo I: Ciertas enfermedades infecciosas",
                           "  Enfermedades infecciosas intestinales", "  Tuberculosis",
                           "Capítulo X: Enfermedades del sistema respiratorio", "  Influenza y neumonía"}));
    EXPECT_EQ(ventana.tree->nodo(QStringLiteral("A00-B99")).etiqueta(), QStringLiteral("1"));
    EXPECT_EQ(ventana.tree->nodo(QStringLiteral("A00-A09")).etiqueta(), QString());

    Nodo capitulo = ventana.tree->nodo(QStringLiteral("A00-B99"));
    capitulo.asignarExpandido(true);
    const QStringList expandido{"Capítulo I: Ciertas enfermedades infecciosas",
                                "  Enfermedades infecciosas intestinales",
                                "    A00 - Cólera",
                                "    A01 - Fiebres tifoidea y paratifoidea",
                                "  Tuberculosis",
                                "    A15 - Tuberculosis respiratoria",
                                "Capítulo X: Enfermedades del sistema respiratorio",
                                "  Influenza y neumonía"};
    EXPECT_EQ(arbol(ventana), expandido);
    EXPECT_EQ(ventana.tree->nodo(QStringLiteral("A00-A09")).etiqueta(), QStringLiteral("1"));
    const int nodos = ventana.tree->cantidad();
    capitulo.asignarExpandido(false);
    capitulo.asignarExpandido(true);
    EXPECT_EQ(ventana.tree->cantidad(), nodos);

    ventana.tree->nodo(QStringLiteral("A00-A09")).asignarExpandido(true);
    EXPECT_TRUE(ventana.tree->contiene(QStringLiteral("A00.1")));
    EXPECT_EQ(ventana.tree->nodo(QStringLiteral("A00.1")).texto(),
              QStringLiteral("A00.1 - Cólera debido a Vibrio cholerae 01, biotipo El Tor"));
    // A node whose children have nothing below them marks them and adds nothing.
    ventana.tree->nodo(QStringLiteral("A00")).asignarExpandido(true);
    EXPECT_EQ(ventana.tree->nodo(QStringLiteral("A00.0")).etiqueta(), QStringLiteral("1"));
    EXPECT_EQ(ventana.tree->nodo(QStringLiteral("A00.0")).cantidadHijos(), 0);

    for (const auto& [clave, imagen] : std::vector<std::pair<QString, QString>>{
             {"A00-B99", "abrir"}, {"A00-A09", "abrir"}, {"A00", "abrir"}, {"A00.1", "item"}})
        EXPECT_EQ(ventana.tree->nodo(clave).imagen(), imagen) << clave.toStdString();
    EXPECT_FALSE(ventana.tree->contiene(QStringLiteral("Z99.0")));
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Consultas Items]")), 0);
}

TEST(CatalogoCie10, DejaFueraLosCodigosRepetidosYLasRamasSinPadre) {
    using consultations::CatalogoCie10;
    const CatalogoCie10 catalogo({{1, "R", "Raíz", "*0"},
                                  {2, "G", "Grupo", "R"},
                                  {3, "g", "Grupo en minúsculas", "R"},
                                  {4, "X", "Ciclo", "Y"},
                                  {5, "Y", "Ciclo", "X"},
                                  {6, "H.1", "Huérfano", "H"},
                                  {7, "H.2", "Debajo del huérfano", "H.1"}});
    EXPECT_EQ(catalogo.cantidad(), 2);
    EXPECT_EQ(catalogo.entrada(catalogo.indice(QStringLiteral("g"))).descripcion, QStringLiteral("Grupo"));
    EXPECT_EQ(catalogo.indice(QStringLiteral("H.2")), -1);
    EXPECT_EQ(catalogo.indice(QStringLiteral("X")), -1);
}

// --- Search ---------------------------------------------------------------------------------------

class Busqueda : public Cie10 {
protected:
    // "Buscar" with `texto` typed, and what it showed.
    static QStringList buscar(cie10& ventana, const QString& texto) {
        if (ventana.texbus->text() != texto) ventana.texbus->setText(texto);
        dialogos::usarGuion();
        ventana.buscar->click();
        return mostrados();
    }

    static QString ninguna() {
        return QStringLiteral("Resultados de la búsqueda|No se encontraron coincidencias.");
    }
    static QString noMas() {
        return QStringLiteral("Resultados de la búsqueda|No se encontraron más coincidencias.");
    }
};

TEST_P(Busqueda, SoloLasSubdivisionesCoincidenPorCodigoODescripcionTalComoSeEscribio) {
    struct Caso {
        const char* texto;
        QStringList encontrados;
    };
    const std::vector<Caso> casos{
        {"fiebres", {}},             // a category's word only
        {"intestinales", {}},        // a group's
        {"a00", {"A00.0", "A00.1"}}, // codes, letter case aside
        {"PULMÓN", {"A15.0"}},       // a description, accents kept
        {"pulmon", {}},              // ... and not folded
        {"'típica'", {"J11.1"}},     // a quote is a character
        {"50%", {"J11.1"}},          // and so is a wildcard
        {"%", {"J11.1"}},            //
        {"{confirmada}", {"A15.0"}}, //
        {"  tifoidea  ", {"A01.0"}}, // blanks around are dropped
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        cie10& ventana = abrir();
        QStringList encontrados;
        QStringList avisos = buscar(ventana, QString::fromUtf8(caso.texto));
        while (avisos.isEmpty() && encontrados.size() < 5) {
            encontrados << seleccionado(ventana);
            avisos = buscar(ventana, ventana.texbus->text());
        }
        EXPECT_EQ(encontrados, caso.encontrados);
        EXPECT_EQ(avisos, QStringList({caso.encontrados.isEmpty() ? ninguna() : noMas()}));
        EXPECT_EQ(dialogos::mostrados()[0].icono, dialogos::Icono::Informacion);
        ventana.descargar();
    }
}

TEST_P(Busqueda, TresCoincidenciasSeRecorrenYTrasLaUltimaVuelveALaPrimera) {
    cie10& ventana = abrir();
    const QString texto = QStringLiteral("influenza con");
    const QStringList orden{"J10.0", "J10.1", "J11.0"};
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        for (int i = 0; i < orden.size(); ++i) {
            SCOPED_TRACE(orden[i].toStdString());
            EXPECT_EQ(buscar(ventana, texto), QStringList());
            EXPECT_EQ(seleccionado(ventana), orden[i]);
            EXPECT_EQ(negritas(ventana), QStringList({orden[i]}));
            EXPECT_EQ(ventana.posicionbusqueda, i + 1);
            EXPECT_EQ(ventana.totalbusqueda, 3);
        }
        EXPECT_EQ(buscar(ventana, texto), QStringList({noMas()}));
        EXPECT_EQ(negritas(ventana), QStringList({"J11.0"})) << "the last match stays bold";
        EXPECT_EQ(ventana.buscarnext, QStringLiteral("0"));
    }
}

TEST_P(Busqueda, EditarElTextoEmpiezaOtraBusquedaYLosBlancosNoHacenNada) {
    cie10& ventana = abrir();
    buscar(ventana, QStringLiteral("influenza con"));
    buscar(ventana, QStringLiteral("influenza con"));
    EXPECT_EQ(seleccionado(ventana), QStringLiteral("J10.1"));
    EXPECT_EQ(buscar(ventana, QStringLiteral("influenza co")), QStringList());
    EXPECT_EQ(seleccionado(ventana), QStringLiteral("J10.0"));
    EXPECT_EQ(negritas(ventana), QStringList({"J10.0"}));

    for (const char* blancos : {"", "   "}) {
        EXPECT_EQ(buscar(ventana, QString::fromUtf8(blancos)), QStringList());
        EXPECT_EQ(seleccionado(ventana), QStringLiteral("J10.0"));
    }
    // Enter in the box searches as "Buscar" does.
    ventana.texbus->setText(QStringLiteral("tor"));
    dialogos::usarGuion();
    QTest::keyClick(ventana.texbus, Qt::Key_Return);
    EXPECT_EQ(seleccionado(ventana), QStringLiteral("A00.1"));
    EXPECT_EQ(negritas(ventana), QStringList({"A00.1"}));
}

// The match lies under branches never opened: each level is loaded on the way down, so every node
// shown on the way can tell whether it opens.
TEST_P(Busqueda, UnaCoincidenciaEnUnaRamaSinAbrirSeMuestraYSeSelecciona) {
    cie10& ventana = abrir();
    EXPECT_FALSE(ventana.tree->contiene(QStringLiteral("J10.1")));
    EXPECT_EQ(buscar(ventana, QStringLiteral("j10.1")), QStringList());
    const Nodo nodo = ventana.tree->nodo(QStringLiteral("J10.1"));
    EXPECT_TRUE(nodo.seleccionado());
    EXPECT_TRUE(nodo.negrita());
    for (const char* clave : {"J00-J99", "J09-J18", "J10"})
        EXPECT_TRUE(ventana.tree->nodo(QString::fromUtf8(clave)).expandido()) << clave;
    EXPECT_TRUE(ventana.tree->contiene(QStringLiteral("J11.1")));
    EXPECT_EQ(ventana.tree->nodo(QStringLiteral("J11")).etiqueta(), QStringLiteral("1"));
    EXPECT_FALSE(ventana.tree->contiene(QStringLiteral("A00"))) << "other chapters stay as they were";
}

INSTANTIATE_TEST_SUITE_P(Motores, Cie10, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);
INSTANTIATE_TEST_SUITE_P(Motores, Busqueda, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
