#include "catalogs/abmpanta.h"
#include "catalogs/graficos.h"
#include "catalogs/nuevografi.h"
#include "catalogs/recursos_archivos.h"
#include "core/globales.h"
#include "entorno_listas.h"
#include "platform/controles/grilla.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>

namespace {

using namespace prueba;
using catalogs::abmpanta;
using catalogs::graficos;
using catalogs::nuevografi;

class Recursos : public Listas {
public:
    void SetUp() override {
        Listas::SetUp();
        ASSERT_TRUE(QDir().mkpath(catalogs::carpetaRecursos()));
        categoria_ = agregar("Recursos Categoria", {{"nombre", "Láminas"}});
    }

    void TearDown() override {
        core::descargarVentanas<abmpanta, nuevografi, graficos>();
        Listas::TearDown();
    }

    static graficos& biblioteca() {
        auto& v = core::ventana<graficos>();
        v.listarcategorias();
        v.mostrar();
        return v;
    }

    // A file outside the folder, as the user would choose it.
    QString origen(const QString& nombre, const QByteArray& contenido = "nuevo") {
        const QString ruta = fuera_.filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        f.close();
        QFile::setPermissions(ruta, QFile::permissions(ruta) | QFile::ExeOwner | QFile::ExeUser);
        return ruta;
    }

    static QString enCarpeta(const QString& nombre, const QByteArray& contenido = "viejo") {
        const QString ruta = catalogs::carpetaRecursos() + u'/' + nombre;
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }

    static QByteArray leer(const QString& nombre) {
        QFile f(catalogs::carpetaRecursos() + u'/' + nombre);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    int recurso(const char* detalle, const char* imagen, const char* otro, int categoria = 0) {
        return agregar("Recursos", {{"idcategoria", categoria ? categoria : categoria_},
                                    {"idsubcategoria", 0},
                                    {"Detalle", detalle},
                                    {"Archivo", imagen},
                                    {"recurso", otro},
                                    {"memo", ""}});
    }

    static QStringList filas() {
        QStringList lineas;
        Registros rs(core::conexion, QStringLiteral("SELECT * FROM [Recursos] ORDER BY Detalle"));
        for (; !rs.fin(); rs.moverSiguiente())
            lineas << rs.valor("Detalle").aTexto() + u'|' + rs.valor("Archivo").aTexto() + u'|' +
                          rs.valor("recurso").aTexto() + u'|' +
                          QString::number(rs.valor("idcategoria").aEntero()) + u'|' +
                          QString::number(rs.valor("idsubcategoria").aEntero());
        return lineas;
    }

    static nuevografi& agregarDesde(graficos& v) {
        v.agregar->click();
        return core::ventana<nuevografi>();
    }

    static nuevografi& modificarDesde(graficos& v, int fila) {
        v.lista->asignarFila(fila);
        v.modificar->click();
        return core::ventana<nuevografi>();
    }

    static void elegirImagen(nuevografi& e, const QString& ruta) {
        dialogos::usarGuion({ruta});
        e.selecima->click();
    }

    int categoria_ = 0;
    QTemporaryDir fuera_;
};

TEST_P(Recursos, GuardarPideDescripcionYAlgunArchivo) {
    auto& e = agregarDesde(biblioteca());
    e.descrip->setText(QStringLiteral("   "));
    elegirImagen(e, origen(QStringLiteral("a.jpg")));
    dialogos::usarGuion();
    e.guardar->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral(
                  "Aviso...|Debe ingresar la descripción del material de apoyo que va a agregar.")});
    e.descrip->setText(QStringLiteral("Algo"));
    e.borrarimag->click();
    dialogos::usarGuion();
    e.guardar->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral(
                  "Aviso...|Debe ingresar un archivo como 'Imagen' o como 'Recurso Adicional'.")});
    EXPECT_TRUE(filas().isEmpty());
    EXPECT_NE(core::cargada<nuevografi>(), nullptr);
}

TEST_P(Recursos, UnaImagenOUnArchivoSolosAlcanzanYSeCopianSinPermisoDeEjecucion) {
    auto& v = biblioteca();
    {
        auto& e = agregarDesde(v);
        EXPECT_FALSE(v.isEnabled());
        e.descrip->setText(QStringLiteral(" Solo imagen "));
        elegirImagen(e, origen(QStringLiteral("solo.jpg")));
        EXPECT_EQ(e.imagen->text(), QStringLiteral("solo.jpg"));
        e.guardar->click();
    }
    EXPECT_EQ(core::cargada<nuevografi>(), nullptr);
    EXPECT_TRUE(v.isEnabled());
    {
        auto& e = agregarDesde(v);
        e.descrip->setText(QStringLiteral("Solo archivo"));
        dialogos::usarGuion({origen(QStringLiteral("guia.sh"), "#!/bin/sh\n")});
        e.selecarchi->click();
        e.guardar->click();
    }
    EXPECT_EQ(filas(), (QStringList{QStringLiteral("Solo archivo||guia.sh|%1|0").arg(categoria_),
                                    QStringLiteral("Solo imagen|solo.jpg||%1|0").arg(categoria_)}));
    EXPECT_EQ(leer(QStringLiteral("solo.jpg")), QByteArray("nuevo"));
    for (const char* nombre : {"solo.jpg", "guia.sh"}) {
        const auto permisos =
            QFile::permissions(catalogs::carpetaRecursos() + u'/' + QString::fromUtf8(nombre));
        EXPECT_FALSE(permisos & (QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther |
                                 QFile::ReadOther | QFile::WriteOther))
            << nombre;
    }
    EXPECT_EQ(v.lista->filas(), 3);
}

TEST_P(Recursos, UnNombreQueYaEstaEnLaCarpetaSeRechazaAntesDeEscribir) {
    enCarpeta(QStringLiteral("Ocupado.JPG"));
    auto& e = agregarDesde(biblioteca());
    e.descrip->setText(QStringLiteral("Nuevo"));
    elegirImagen(e, origen(QStringLiteral("ocupado.jpg")));
    dialogos::usarGuion();
    e.guardar->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral(
                  "Atención...|En la Base de Datos ya existe una imagen con el nombre 'ocupado.jpg', "
                  "para seguir primero debe cambiarle el nombre al archivo.")});
    EXPECT_TRUE(filas().isEmpty());
    EXPECT_EQ(leer(QStringLiteral("Ocupado.JPG")), QByteArray("viejo"));
}

TEST_P(Recursos, ModificarReemplazaSuArchivoYRechazaElDeOtro) {
    recurso("A", "Foto.jpg", "");
    recurso("B", "otra.jpg", "");
    enCarpeta(QStringLiteral("Foto.jpg"));
    enCarpeta(QStringLiteral("otra.jpg"));
    auto& v = biblioteca();
    {
        auto& e = modificarDesde(v, 1);
        EXPECT_EQ(e.imagenTag, nuevografi::kNoModificado);
        elegirImagen(e, origen(QStringLiteral("otra.jpg")));
        dialogos::usarGuion();
        e.guardar->click();
        EXPECT_EQ(mostrados().size(), 1);
        EXPECT_TRUE(mostrados().at(0).contains(QStringLiteral("'otra.jpg'")));
        elegirImagen(e, origen(QStringLiteral("foto.jpg")));
        dialogos::usarGuion();
        e.guardar->click();
        EXPECT_TRUE(mostrados().isEmpty());
    }
    EXPECT_EQ(core::cargada<nuevografi>(), nullptr);
    EXPECT_EQ(filas().at(0), QStringLiteral("A|foto.jpg||%1|0").arg(categoria_));
    EXPECT_EQ(leer(QStringLiteral("foto.jpg")), QByteArray("nuevo"));
    // Where case matters the old name is a second file: it goes.
    EXPECT_FALSE(QFile::exists(catalogs::carpetaRecursos() + QStringLiteral("/Foto.jpg")));
    EXPECT_EQ(leer(QStringLiteral("otra.jpg")), QByteArray("viejo"));
}

TEST_P(Recursos, QuitarLaImagenYGuardarBorraElArchivoViejo) {
    recurso("A", "vieja.jpg", "guia.pdf");
    enCarpeta(QStringLiteral("vieja.jpg"));
    enCarpeta(QStringLiteral("guia.pdf"));
    auto& e = modificarDesde(biblioteca(), 1);
    e.borrarimag->click();
    e.guardar->click();
    EXPECT_EQ(filas().at(0), QStringLiteral("A||guia.pdf|%1|0").arg(categoria_));
    EXPECT_FALSE(QFile::exists(catalogs::carpetaRecursos() + QStringLiteral("/vieja.jpg")));
    EXPECT_EQ(leer(QStringLiteral("guia.pdf")), QByteArray("viejo"));
}

TEST_P(Recursos, CambiarDeCategoriaMueveElRecurso) {
    const int otra = agregar("Recursos Categoria", {{"nombre", "Videos"}});
    agregar("Recursos SubCategoria", {{"idcategoria", otra}, {"nombre", "Zeta"}});
    const int alfa = agregar("Recursos SubCategoria", {{"idcategoria", otra}, {"nombre", "Alfa"}});
    recurso("A", "a.jpg", "");
    enCarpeta(QStringLiteral("a.jpg"));
    auto& v = biblioteca();
    auto& e = modificarDesde(v, 1);
    e.categoria->asignarIndice(1);
    EXPECT_EQ(e.subcategoria->texto(), QStringLiteral("Alfa"));
    e.guardar->click();
    EXPECT_EQ(filas().at(0), QStringLiteral("A|a.jpg||%1|%2").arg(otra).arg(alfa));
    EXPECT_EQ(v.lista->filas(), 1);
    EXPECT_EQ(leer(QStringLiteral("a.jpg")), QByteArray("viejo"));
}

TEST_P(Recursos, SiElArchivoElegidoDesaparecioLaFilaQuedaYAvisa) {
    auto& e = agregarDesde(biblioteca());
    e.descrip->setText(QStringLiteral("Perdido"));
    const QString ruta = origen(QStringLiteral("perdido.jpg"));
    elegirImagen(e, ruta);
    QFile::remove(ruta);
    dialogos::usarGuion();
    e.guardar->click();
    EXPECT_EQ(filas(), QStringList{QStringLiteral("Perdido|perdido.jpg||%1|0").arg(categoria_)});
    ASSERT_EQ(dialogos::mostrados().size(), 1U);
    EXPECT_EQ(dialogos::mostrados().at(0).titulo, QStringLiteral("Error..."));
    EXPECT_TRUE(dialogos::mostrados().at(0).texto.contains(QStringLiteral("SI se guardaron los datos")));
    EXPECT_EQ(core::cargada<nuevografi>(), nullptr);
}

TEST_P(Recursos, LaNotaVuelveComoSeGuardoYLasVinietasConmutan) {
    auto& v = biblioteca();
    {
        auto& e = agregarDesde(v);
        EXPECT_EQ(e.barra->tama->currentText(), QStringLiteral("8"));
        e.descrip->setText(QStringLiteral("Nota"));
        elegirImagen(e, origen(QStringLiteral("n.jpg")));
        e.memo->setPlainText(QStringLiteral("Primera\nSegunda"));
        e.memo->selectAll();
        e.vinieta->click();
        QTextBlock b = e.memo->document()->firstBlock();
        EXPECT_NE(b.textList(), nullptr);
        EXPECT_NE(b.next().textList(), nullptr);
        e.vinieta->click();
        EXPECT_EQ(e.memo->document()->firstBlock().textList(), nullptr);
        e.memo->selectAll();
        e.memo->asignarNegrita(true);
        // A cancelled colour dialog changes nothing.
        const QColor antes = e.memo->currentCharFormat().foreground().color();
        dialogos::usarGuion({QStringLiteral("Cancelar")});
        e.barra->mascolores->click();
        EXPECT_EQ(e.memo->currentCharFormat().foreground().color(), antes);
        EXPECT_TRUE(e.barra->letra->isHidden());
        e.memo->asignarInicioSeleccion(10);
        e.vinieta->click();
        e.guardar->click();
    }
    auto& e = modificarDesde(v, 1);
    EXPECT_EQ(e.memo->toPlainText(), QStringLiteral("Primera\nSegunda"));
    EXPECT_EQ(e.memo->document()->firstBlock().textList(), nullptr);
    EXPECT_NE(e.memo->document()->lastBlock().textList(), nullptr) << "the bullet is saved";
    EXPECT_EQ(e.barra->tama->currentText(), QStringLiteral("8")); // it does not follow the text
    e.memo->selectAll();
    EXPECT_EQ(e.memo->negrita(), std::optional<bool>(true));
}

// Categories and sub-categories of the library.
TEST_P(Recursos, SubcategoriasDeUnaCategoriaVaciaYAltaEnOtraCategoria) {
    const int otra = agregar("Recursos Categoria", {{"nombre", "Videos"}});
    auto& v = biblioteca();
    v.abmcate->click();
    auto& c = core::ventana<abmpanta>();
    EXPECT_FALSE(v.isEnabled());
    EXPECT_FALSE(c.categoria->isHidden());
    EXPECT_EQ(c.categoria->texto(), QStringLiteral("Láminas"));
    EXPECT_EQ(c.lista->filas(), 1);
    EXPECT_FALSE(c.modificar->isEnabled());
    EXPECT_FALSE(c.eliminar->isEnabled());
    c.agregar->click();
    c.categoria->asignarIndice(1); // while editing: the grid is not re-listed
    c.nombre->setText(QStringLiteral("  Cortos "));
    c.guardar->click();
    EXPECT_EQ(
        contar(QStringLiteral("SELECT id FROM [Recursos SubCategoria] WHERE idcategoria = %1 AND nombre = "
                              "'Cortos'")
                   .arg(otra)),
        1);
    EXPECT_TRUE(c.frame2->isHidden());
    EXPECT_EQ(c.lista->filas(), 2);
    EXPECT_EQ(c.lista->texto(1, 1), QStringLiteral("Cortos"));
    c.descargar();
    EXPECT_TRUE(v.isEnabled());
    EXPECT_EQ(v.categoria->texto(), QStringLiteral("Láminas"));
}

TEST_P(Recursos, CategoriasNombreEnBlancoCancelarYBorrar) {
    agregar("Recursos SubCategoria", {{"idcategoria", categoria_}, {"nombre", "Sub"}});
    recurso("A", "a.jpg", "");
    const int otra = agregar("Recursos Categoria", {{"nombre", "Videos"}});
    auto& v = biblioteca();
    v.categoria->asignarIndice(1);
    v.abm->click();
    auto& c = core::ventana<abmpanta>();
    EXPECT_TRUE(c.categoria->isHidden());
    EXPECT_EQ(c.lista->filas(), 3);
    c.agregar->click();
    c.nombre->setText(QStringLiteral("   "));
    c.guardar->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral("Aviso...|Debe ingresar el nombre de la 'Categoría de Recursos'")});
    EXPECT_FALSE(c.frame2->isHidden());
    c.cancelar->click();
    EXPECT_TRUE(c.frame2->isHidden());
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Recursos Categoria]")), 2);
    // Closing without a change leaves the browser as it was.
    c.descargar();
    EXPECT_EQ(v.categoria->indice(), 1);

    v.abm->click();
    auto& d = core::ventana<abmpanta>();
    d.lista->asignarFila(1); // Láminas
    dialogos::usarGuion({QStringLiteral("Si")});
    d.eliminar->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral("Confirmación...|¿Seguro que desea eliminar este registro?")});
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Recursos Categoria]")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Recursos SubCategoria]")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT id FROM [Recursos]")), 1);
    d.descargar();
    EXPECT_EQ(v.categoria->cantidad(), 1);
    EXPECT_EQ(v.categoria->datoItem(0), otra);
    EXPECT_EQ(v.lista->filas(), 1);
}

TEST_P(Recursos, ModificarUnaSubcategoriaLaMueveOAvisaSiYaNoExiste) {
    const int otra = agregar("Recursos Categoria", {{"nombre", "Videos"}});
    const int sub = agregar("Recursos SubCategoria", {{"idcategoria", categoria_}, {"nombre", "Sub"}});
    auto& v = biblioteca();
    v.abmcate->click();
    auto& c = core::ventana<abmpanta>();
    c.modificar->click();
    EXPECT_EQ(c.nombre->text(), QStringLiteral("Sub"));
    c.categoria->asignarIndice(1);
    c.nombre->setText(QStringLiteral("Movida"));
    c.guardar->click();
    EXPECT_EQ(
        contar(QStringLiteral("SELECT id FROM [Recursos SubCategoria] WHERE id = %1 AND idcategoria = %2 AND "
                              "nombre = 'Movida'")
                   .arg(sub)
                   .arg(otra)),
        1);
    EXPECT_EQ(c.lista->texto(1, 1), QStringLiteral("Movida"));
    core::conexion.ejecutar(QStringLiteral("DELETE FROM [Recursos SubCategoria]"));
    dialogos::usarGuion();
    c.modificar->click();
    EXPECT_EQ(mostrados(),
              QStringList{QStringLiteral(
                  "Atención...|Este Registro ya No existe, debe haber sido eliminado por otro usuario.")});
    EXPECT_TRUE(c.frame2->isHidden());
    c.descargar();
    EXPECT_TRUE(v.isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Motores, Recursos, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
