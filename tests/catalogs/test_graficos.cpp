#include "catalogs/graficos.h"
#include "catalogs/nuevografi.h"
#include "catalogs/recursos_archivos.h"
#include "core/globales.h"
#include "entorno_listas.h"
#include "platform/controles/grilla.h"
#include "platform/shell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>

namespace {

using namespace prueba;
using catalogs::graficos;
using catalogs::nuevografi;

class Graficos : public Listas {
public:
    void SetUp() override {
        Listas::SetUp();
        ASSERT_TRUE(QDir().mkpath(catalogs::carpetaRecursos()));
        platform::shell::usarApertura([this](const QString& ruta) { abiertos_ << ruta; });
    }

    void TearDown() override {
        core::descargarVentanas<graficos, nuevografi>();
        platform::shell::usarApertura({});
        Listas::TearDown();
    }

    static graficos& biblioteca() {
        auto& v = core::ventana<graficos>();
        v.listarcategorias();
        v.mostrar();
        return v;
    }

    static QStringList filas(const graficos& v) {
        QStringList lineas;
        for (int f = 1; f < v.lista->filas(); ++f)
            lineas << v.lista->texto(f, 1) + u'|' + v.lista->texto(f, 2) + u'|' + v.lista->texto(f, 3);
        return lineas;
    }

    static QString archivo(const QString& nombre, const QByteArray& contenido = "x") {
        const QString ruta = catalogs::carpetaRecursos() + u'/' + nombre;
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }

    static void dobleClic(graficos& v, int fila, int columna) {
        v.lista->asignarFila(fila);
        v.lista->asignarColumna(columna);
        v.lista_DblClick();
    }

    int recurso(int categoria, int sub, const char* detalle, const char* imagen, const char* otro,
                const char* memo = "") {
        return agregar("Recursos", {{"idcategoria", categoria},
                                    {"idsubcategoria", sub},
                                    {"Detalle", detalle},
                                    {"Archivo", imagen},
                                    {"recurso", otro},
                                    {"memo", memo}});
    }

    QStringList abiertos_;
};

TEST_P(Graficos, SinCategoriasNoSePuedeAgregar) {
    auto& v = biblioteca();
    EXPECT_EQ(v.categoria->cantidad(), 0);
    EXPECT_FALSE(v.agregar->isEnabled());
    EXPECT_FALSE(v.abmcate->isEnabled());
    EXPECT_TRUE(v.abm->isEnabled());
    EXPECT_EQ(v.lista->filas(), 1);
    EXPECT_EQ(v.lista->columnas(), 4);
    EXPECT_EQ(v.lista->anchoColumna(0), 0);
    EXPECT_EQ(v.lista->texto(0, 1).trimmed(), QStringLiteral("Descripción"));
}

TEST_P(Graficos, LasSubcategoriasEligenQueRecursosSeVen) {
    const int sin = agregar("Recursos Categoria", {{"nombre", "Anatomía"}});
    const int con = agregar("Recursos Categoria", {{"nombre", "Videos"}});
    const int cortos = agregar("Recursos SubCategoria", {{"idcategoria", con}, {"nombre", "Cortos"}});
    agregar("Recursos SubCategoria", {{"idcategoria", con}, {"nombre", "Largos"}});
    recurso(sin, 0, "Lámina 2", "l2.png", "");
    recurso(sin, 0, "Lámina 1", "", " l1.pdf ");
    recurso(con, cortos, "Corto", "c.png", "");
    recurso(con, 0, "Suelto", "s.png", "");

    auto& v = biblioteca();
    EXPECT_EQ(v.categoria->texto(), QStringLiteral("Anatomía"));
    EXPECT_EQ(v.subcategoria->cantidad(), 1);
    EXPECT_EQ(v.subcategoria->indice(), 0);
    EXPECT_EQ(filas(v), (QStringList{"Lámina 1||l1.pdf", "Lámina 2|l2.png|"}));
    EXPECT_TRUE(v.modificar->isEnabled());
    EXPECT_TRUE(v.eliminar->isEnabled());
    EXPECT_TRUE(v.agregar->isEnabled());

    v.categoria->asignarIndice(1);
    EXPECT_EQ(v.subcategoria->texto(), QStringLiteral("Cortos"));
    EXPECT_EQ(filas(v), QStringList{"Corto|c.png|"});
    v.subcategoria->asignarIndice(2);
    EXPECT_TRUE(filas(v).isEmpty());
    EXPECT_FALSE(v.modificar->isEnabled());
    EXPECT_FALSE(v.eliminar->isEnabled());
    v.subcategoria->asignarIndice(0);
    EXPECT_EQ(filas(v), QStringList{"Suelto|s.png|"});
}

TEST_P(Graficos, ElDobleClicAbreElArchivoComoDocumentoOElEditor) {
    const int cat = agregar("Recursos Categoria", {{"nombre", "Láminas"}});
    recurso(cat, 0, "Corazón", "corazon.png", "", "{\\rtf1 Nota del coraz\\'f3n}");
    const QString ruta = archivo(QStringLiteral("corazon.png"));
    auto& v = biblioteca();

    dobleClic(v, 1, 3); // empty cell
    EXPECT_TRUE(abiertos_.isEmpty());
    EXPECT_EQ(core::cargada<nuevografi>(), nullptr);

    dobleClic(v, 1, 2);
    EXPECT_EQ(abiertos_, QStringList{QFileInfo(ruta).absoluteFilePath()});

    dobleClic(v, 1, 1);
    auto* editor = core::cargada<nuevografi>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(v.modorecurso, 2);
    EXPECT_EQ(editor->descrip->text(), QStringLiteral("Corazón"));
    EXPECT_EQ(editor->imagen->text(), QStringLiteral("corazon.png"));
    EXPECT_EQ(editor->imagenTag, QStringLiteral("NO MODIFICADO"));
    EXPECT_TRUE(editor->archivoTag.isEmpty());
    EXPECT_TRUE(editor->memo->toPlainText().contains(QStringLiteral("Nota del corazón")));
    EXPECT_FALSE(v.isEnabled());
    editor->descargar();
    EXPECT_TRUE(v.isEnabled());
    EXPECT_TRUE(mostrados().isEmpty());
}

TEST_P(Graficos, UnNombreQueSaleDeLaCarpetaNoSeAbreNiSeBorra) {
    const int cat = agregar("Recursos Categoria", {{"nombre", "Láminas"}});
    // A file next to the folder that a crafted name would reach.
    QFile afuera(catalogs::carpetaRecursos() + QStringLiteral("/../x"));
    ASSERT_TRUE(afuera.open(QIODevice::WriteOnly));
    afuera.close();
    recurso(cat, 0, "Trampa", "../x", "..\\x");
    auto& v = biblioteca();
    for (const int columna : {2, 3}) {
        dialogos::usarGuion();
        dobleClic(v, 1, columna);
        ASSERT_EQ(dialogos::mostrados().size(), 1U);
        EXPECT_EQ(dialogos::mostrados().at(0).titulo, QStringLiteral("Error..."));
    }
    EXPECT_TRUE(abiertos_.isEmpty());
    dialogos::usarGuion({QStringLiteral("Si")});
    v.lista->asignarFila(1);
    v.eliminar->click();
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Recursos]")), 0);
    EXPECT_TRUE(afuera.exists());
}

TEST_P(Graficos, UnArchivoEjecutableNoSeAbre) {
    const int cat = agregar("Recursos Categoria", {{"nombre", "Láminas"}});
    recurso(cat, 0, "Programa", "programa.sh", "lanzador.desktop");
    const QString programa = archivo(QStringLiteral("programa.sh"), "#!/bin/sh\necho\n");
    QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    archivo(QStringLiteral("lanzador.desktop"), "[Desktop Entry]\nType=Application\nExec=xterm\n");
    auto& v = biblioteca();
    for (const int columna : {2, 3}) {
        dialogos::usarGuion();
        dobleClic(v, 1, columna);
        EXPECT_EQ(dialogos::mostrados().size(), 1U);
    }
    EXPECT_TRUE(abiertos_.isEmpty());
}

TEST_P(Graficos, EliminarBorraLaFilaAunqueFaltenSusArchivos) {
    const int cat = agregar("Recursos Categoria", {{"nombre", "Láminas"}});
    recurso(cat, 0, "A", "a.png", "a.pdf");
    recurso(cat, 0, "B", "b.png", "");
    const QString b = archivo(QStringLiteral("b.png"));
    auto& v = biblioteca();
    dialogos::usarGuion({QStringLiteral("No")});
    v.eliminar->click();
    EXPECT_EQ(filas(v).size(), 2);
    ASSERT_EQ(dialogos::mostrados().size(), 1U);
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral("Atención...|¿Seguro que desea Eliminar el ítem seleccionado?")});
    EXPECT_EQ(dialogos::mostrados().at(0).botones, dialogos::Botones::SiNo);
    dialogos::usarGuion({QStringLiteral("Si")});
    v.eliminar->click(); // "A": both files missing
    EXPECT_EQ(filas(v), QStringList{"B|b.png|"});
    dialogos::usarGuion({QStringLiteral("Si")});
    v.eliminar->click();
    EXPECT_TRUE(filas(v).isEmpty());
    EXPECT_FALSE(QFile::exists(b));
    EXPECT_EQ(dialogos::mostrados().size(), 1U);
}

TEST_P(Graficos, ModificarUnRecursoBorradoPorOtroPuestoAvisa) {
    const int cat = agregar("Recursos Categoria", {{"nombre", "Láminas"}});
    const int id = recurso(cat, 0, "A", "a.png", "");
    auto& v = biblioteca();
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Recursos] WHERE id = %1").arg(id));
    v.modificar->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral(
                  "Atención...|Este Registro ya No existe, debe haber sido eliminado por otro usuario.")});
    EXPECT_EQ(core::cargada<nuevografi>(), nullptr);
    EXPECT_TRUE(v.isEnabled());
    EXPECT_EQ(filas(v).size(), 1);
}

TEST_P(Graficos, AyudaPunteroYEscape) {
    const int cat = agregar("Recursos Categoria", {{"nombre", "Láminas"}});
    recurso(cat, 0, "A", "a.png", "");
    auto& v = biblioteca();
    v.ayuda->click();
    ASSERT_EQ(dialogos::mostrados().size(), 1U);
    EXPECT_EQ(dialogos::mostrados().at(0).titulo, QStringLiteral("Ayuda"));
    EXPECT_EQ(dialogos::mostrados().at(0).texto.count(QStringLiteral("\n\n")), 2);
    for (const auto& [fila, columna, flecha] :
         {std::tuple{1, 2, true}, std::tuple{1, 3, true}, std::tuple{1, 1, false}, std::tuple{0, 2, false}}) {
        v.lista_MouseMove(fila, columna);
        EXPECT_EQ(v.lista->viewport()->cursor().shape() == Qt::UpArrowCursor, flecha);
    }
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(v.lista, &escape);
    EXPECT_EQ(core::cargada<graficos>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Motores, Graficos, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
