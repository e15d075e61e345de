#include "platform/controles/arbol.h"
#include "platform/controles/grilla.h"
#include "platform/controles/lista.h"
#include "platform/controles/lista_imagenes.h"
#include "platform/controles/texto_enriquecido.h"
#include "platform/controles/vista_lista.h"

#include <QHeaderView>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include <functional>

using namespace platform::controles;

namespace {

// Runs `accion` and returns the number of the platform::Error it raised, or 0.
long numeroDeError(const std::function<void()>& accion) {
    try {
        accion();
    } catch (const platform::Error& error) {
        return error.numero();
    }
    return 0;
}

// Column 0 of each data row, top to bottom.
QStringList primeraColumna(const Grilla& grilla) {
    QStringList textos;
    for (int r = 1; r < grilla.filas(); ++r)
        textos << grilla.texto(r, 0);
    return textos;
}

std::vector<int> datosDeFilas(const Grilla& grilla) {
    std::vector<int> datos;
    for (int r = 1; r < grilla.filas(); ++r)
        datos.push_back(grilla.datoFila(r));
    return datos;
}

Grilla& grillaCon(Grilla& grilla, const QStringList& filas) {
    grilla.asignarColumnas(3);
    grilla.asignarFilas(1);
    for (const auto& fila : filas)
        grilla.agregarFila(fila);
    return grilla;
}

} // namespace

TEST(Grilla, NumeraLasFilasConLaDeEncabezadoComoCero) {
    Grilla grilla;
    grillaCon(grilla, {"a\tb\tc", "d\te\tf\tsobra"});
    grilla.asignarTexto(0, 1, "Nombre");
    grilla.agregarFila("x", 1);

    EXPECT_EQ(grilla.filas(), 4);
    EXPECT_EQ(grilla.texto(0, 1), "Nombre");
    EXPECT_EQ(grilla.horizontalHeaderItem(1)->text(), "Nombre");
    EXPECT_EQ(primeraColumna(grilla), QStringList({"x", "a", "d"}));
    EXPECT_EQ(grilla.texto(1, 1), "");
    EXPECT_EQ(grilla.texto(3, 2), "f");

    const std::vector<std::function<void()>> fueraDeRango = {
        [&] { grilla.texto(4, 0); },
        [&] { grilla.texto(-1, 0); },
        [&] { grilla.texto(1, 3); },
        [&] { grilla.asignarTexto(1, -1, ""); },
        [&] { grilla.agregarFila("y", 0); },
        [&] { grilla.agregarFila("y", 5); },
        [&] { grilla.quitarFila(0); },
        [&] { grilla.asignarFila(4); },
        [&] { grilla.ordenar(3, Grilla::Orden::TextoAscendente); },
    };
    for (std::size_t i = 0; i < fueraDeRango.size(); ++i)
        EXPECT_EQ(numeroDeError(fueraDeRango[i]), 381) << "case " << i;
}

TEST(Grilla, UnaSolaFilaDejaElEncabezadoYLasFilasNuevasVienenVacias) {
    Grilla grilla;
    grillaCon(grilla, {"a\tb", "c\td"});
    grilla.asignarTexto(0, 0, "Título");
    grilla.asignarDatoFila(1, 55);
    grilla.asignarFila(2);

    grilla.asignarFilas(1);
    EXPECT_EQ(grilla.filas(), 1);
    EXPECT_EQ(grilla.texto(0, 0), "Título");
    EXPECT_EQ(grilla.fila(), 0);

    grilla.asignarFilas(3);
    EXPECT_EQ(primeraColumna(grilla), QStringList({"", ""}));
    EXPECT_EQ(datosDeFilas(grilla), (std::vector<int>{0, 0}));
    EXPECT_EQ(numeroDeError([&] { grilla.asignarFilas(0); }), 380);
}

TEST(Grilla, ElDatoDeCadaFilaViajaConEllaAlOrdenarEInsertarYQuitar) {
    Grilla grilla;
    grillaCon(grilla, {"30", "10", "20"});
    for (int r = 1; r <= 3; ++r)
        grilla.asignarDatoFila(r, grilla.texto(r, 0).toInt() + 1);

    grilla.ordenar(0, Grilla::Orden::NumeroAscendente);
    EXPECT_EQ(datosDeFilas(grilla), (std::vector<int>{11, 21, 31}));

    grilla.agregarFila("15", 2);
    grilla.quitarFila(1);
    EXPECT_EQ(primeraColumna(grilla), QStringList({"15", "20", "30"}));
    EXPECT_EQ(datosDeFilas(grilla), (std::vector<int>{0, 21, 31}));
}

// A general column aligns right exactly the texts that the regional parse reads as numbers.
TEST(Grilla, LaColumnaGeneralAlineaLosNumerosComoLosLeeLaRegion) {
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    Grilla grilla;
    grilla.asignarFormato("A");
    const QStringList textos{"0",  "62,5",    "-1,25", " 140 ", "007", "1.234,5", "1,",
                             ",5", "-",       "+5",    "1e3",   "inf", "-nan",    "No",
                             "Si", "4sem 3d", "1,2,3", "12a",   "a12", "62.5"};
    grilla.asignarFilas(static_cast<int>(textos.size()) + 1);
    for (int i = 0; i < textos.size(); ++i) {
        grilla.asignarTexto(i + 1, 0, textos[i]);
        bool numero = false;
        QLocale().toDouble(textos[i].trimmed(), &numero);
        EXPECT_EQ(grilla.item(i, 0)->textAlignment() & Qt::AlignHorizontal_Mask,
                  numero ? Qt::AlignRight : Qt::AlignLeft)
            << textos[i].toStdString();
    }
    QLocale::setDefault(antes);
}

// A row written at once keeps tabs and line breaks inside their cells, aligns as cell by cell,
// drops the texts past the last column, and its cells still take changes and sorting afterwards.
TEST(Grilla, FilaEscritaDeUnaVez) {
    Grilla grilla;
    grilla.asignarFormato(">A|<B|C");
    grilla.asignarFilas(3);
    grilla.asignarTextosFila(1, {"a\tb", "c\nd", "12", "sobra"});
    grilla.asignarTextosFila(2, {"x", "y", "texto"});
    EXPECT_EQ(grilla.texto(1, 0), "a\tb");
    EXPECT_EQ(grilla.texto(1, 1), "c\nd");
    EXPECT_EQ(grilla.columnas(), 3);
    const auto horizontal = [&](int fila, int columna) {
        return grilla.item(fila - 1, columna)->textAlignment() & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(horizontal(1, 0), Qt::AlignRight);
    EXPECT_EQ(horizontal(1, 2), Qt::AlignRight) << "a number in a general column";
    EXPECT_EQ(horizontal(2, 2), Qt::AlignLeft);

    grilla.asignarTexto(2, 2, "7");
    EXPECT_EQ(horizontal(2, 2), Qt::AlignRight);
    grilla.asignarNegritaCelda(2, 1, true);
    grilla.ordenar(2, Grilla::Orden::NumeroAscendente);
    EXPECT_EQ(primeraColumna(grilla), QStringList({"x", "a\tb"}));
    EXPECT_TRUE(grilla.negritaCelda(1, 1));
    EXPECT_EQ(std::unique_ptr<QTableWidgetItem>(grilla.item(0, 0)->clone())->text(), "x");
}

TEST(Grilla, OrdenaComoNumerosOComoTextosYSoloLasFilasPedidas) {
    using O = Grilla::Orden;
    struct Caso {
        O orden;
        int desde, hasta;
        QStringList esperado;
    };
    const QStringList filas = {"10", "9", "b", "1.234,5", "A", "a", "2.5"};
    const Caso casos[] = {
        // Texts that are no number count as 0; equal keys keep their order.
        {O::NumeroAscendente, 1, -1, {"b", "A", "a", "2.5", "9", "10", "1.234,5"}},
        {O::NumeroDescendente, 1, -1, {"1.234,5", "10", "9", "2.5", "b", "A", "a"}},
        {O::TextoSinMayusculasAscendente, 1, -1, {"1.234,5", "10", "2.5", "9", "A", "a", "b"}},
        {O::TextoSinMayusculasDescendente, 1, -1, {"b", "A", "a", "9", "2.5", "10", "1.234,5"}},
        {O::NumeroAscendente, 2, 4, {"10", "b", "9", "1.234,5", "A", "a", "2.5"}},
    };
    for (const auto& caso : casos) {
        Grilla grilla;
        grillaCon(grilla, filas);
        grilla.ordenar(0, caso.orden, caso.desde, caso.hasta);
        EXPECT_EQ(primeraColumna(grilla), caso.esperado) << int(caso.orden) << " " << caso.desde;
    }

    Grilla grilla;
    grillaCon(grilla, {"b", "a", "B"});
    grilla.ordenar(0, O::TextoAscendente);
    EXPECT_EQ(primeraColumna(grilla).join(""), "abB");
}

TEST(Grilla, AnchosEnTwipsYFormatoDeEncabezados) {
    Grilla grilla;
    grilla.asignarFormato("|^Fecha |<Nombre                |>Importe");
    ASSERT_EQ(grilla.columnas(), 4);
    EXPECT_EQ(grilla.texto(0, 1), "Fecha ");
    EXPECT_EQ(grilla.texto(0, 2), "Nombre                ");
    EXPECT_EQ(grilla.alineacionColumna(1), Alineacion::Centro);
    EXPECT_EQ(grilla.alineacionColumna(3), Alineacion::Derecha);
    EXPECT_GT(grilla.anchoColumna(2), grilla.anchoColumna(1));
    EXPECT_EQ(grilla.anchoColumna(2) % twipsPorPixel, 0);

    grilla.asignarFilas(1);
    grilla.agregarFila("7\t01/02/2024\tAna\t12,50");
    grilla.asignarAnchoColumna(1, 1500);
    grilla.asignarAnchoColumna(0, 0);
    EXPECT_EQ(grilla.anchoColumna(1), 1500);
    EXPECT_EQ(grilla.columnWidth(1), 100);
    EXPECT_EQ(grilla.anchoColumna(0), 0);
    EXPECT_EQ(grilla.texto(1, 0), "7") << "a hidden column keeps its values";
    EXPECT_EQ(grilla.item(0, 3)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    grilla.asignarAnchoColumna(0, 600);
    EXPECT_EQ(grilla.anchoColumna(0), 600);
}

TEST(Grilla, ColoresYNegritaPorCelda) {
    Grilla grilla;
    grillaCon(grilla, {"a\tb\tc"});
    grilla.asignarFondoCelda(1, 2, colorDesdeValor(0xC0FFFF));
    grilla.asignarColorTextoCelda(1, 0, colorDesdeValor(255));
    grilla.asignarNegritaCelda(1, 1, true);
    grilla.asignarFondoCelda(0, 1, QColor(240, 240, 240));

    EXPECT_EQ(grilla.fondoCelda(1, 2), QColor(255, 255, 192));
    EXPECT_EQ(grilla.colorTextoCelda(1, 0), QColor(255, 0, 0));
    EXPECT_TRUE(grilla.negritaCelda(1, 1));
    EXPECT_FALSE(grilla.negritaCelda(1, 2));
    EXPECT_EQ(grilla.fondoCelda(0, 1), QColor(240, 240, 240));
    EXPECT_EQ(valorDeColor(grilla.fondoCelda(1, 2)), 0xC0FFFF);

    grilla.ordenar(0, Grilla::Orden::TextoAscendente);
    grilla.asignarTexto(1, 1, "nuevo");
    EXPECT_TRUE(grilla.negritaCelda(1, 1)) << "changing a text keeps the cell's format";
}

TEST(Grilla, SeleccionPorCodigoYPorElUsuario) {
    Grilla grilla;
    grillaCon(grilla, {"1", "2", "3", "4", "5"});
    grilla.resize(400, 300);
    grilla.show();
    QSignalSpy cambios(&grilla, &Grilla::filaCambiada);

    grilla.asignarFila(4);
    grilla.asignarFilaSel(2);
    grilla.asignarColumna(0);
    grilla.asignarColumnaSel(2);
    EXPECT_EQ(grilla.filaSel(), 2) << "setting the column keeps the row range";
    EXPECT_EQ(grilla.primeraFilaSeleccionada(), 2);
    EXPECT_EQ(grilla.ultimaFilaSeleccionada(), 4);
    EXPECT_EQ(grilla.selectedItems().size(), 3);
    EXPECT_EQ(grilla.currentRow(), 3);
    EXPECT_EQ(cambios.count(), 0) << "only the user's moves are signalled";

    grilla.pegar("a\tb\tc\td\r\ne\r\nf\r\ng\r\n");
    EXPECT_EQ(primeraColumna(grilla), QStringList({"1", "a", "e", "f", "5"}));
    EXPECT_EQ(grilla.texto(2, 2), "c");

    grilla.asignarFila(3);
    EXPECT_EQ(grilla.filaSel(), 3);
    EXPECT_EQ(grilla.columnaSel(), 2);

    auto centro = [&](int fila, int columna) {
        return grilla.visualRect(grilla.model()->index(fila - 1, columna)).center();
    };
    QTest::mouseClick(grilla.viewport(), Qt::LeftButton, {}, centro(1, 0));
    QTest::mouseClick(grilla.viewport(), Qt::LeftButton, Qt::ShiftModifier, centro(3, 1));
    EXPECT_EQ(grilla.fila(), 3);
    EXPECT_EQ(grilla.filaSel(), 1);
    EXPECT_EQ(grilla.columna(), 1);
    EXPECT_EQ(grilla.columnaSel(), 0);
    EXPECT_GE(cambios.count(), 1);

    QSignalSpy clics(&grilla, &Grilla::clic);
    const auto* encabezado = grilla.horizontalHeader();
    QTest::mouseClick(grilla.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(encabezado->sectionViewportPosition(2) + 5, 5));
    EXPECT_EQ(clics.count(), 1);
    EXPECT_EQ(grilla.filaPuntero(), 0);
    EXPECT_EQ(grilla.columnaPuntero(), 2);
    EXPECT_EQ(grilla.fila(), 3) << "a header click does not select the column";
}

TEST(Grilla, FilaSuperiorYVisibilidad) {
    Grilla grilla;
    grilla.asignarColumnas(2);
    grilla.asignarFilas(1);
    for (int i = 1; i <= 60; ++i)
        grilla.agregarFila(QString::number(i));
    grilla.resize(300, 200);
    grilla.show();

    EXPECT_EQ(grilla.filaSuperior(), 1);
    EXPECT_FALSE(grilla.filaVisible(50));
    grilla.asignarFilaSuperior(40);
    EXPECT_EQ(grilla.filaSuperior(), 40);
    EXPECT_TRUE(grilla.filaVisible(41));
    EXPECT_FALSE(grilla.filaVisible(2));
}

TEST(Lista, DatoDeItemNuevoIndiceYListaOrdenada) {
    Lista lista;
    lista.asignarOrdenada(true);
    for (const auto& [texto, dato] : {std::pair{"pera", 3}, {"Banana", 1}, {"manzana", 2}}) {
        lista.asignarDatoItem(lista.agregar(texto), dato);
    }
    EXPECT_EQ(lista.nuevoIndice(), 1);
    EXPECT_EQ(lista.texto(1), "manzana");
    EXPECT_EQ(lista.agregar("ananá"), 0);
    for (int i = 0; i < lista.cantidad(); ++i)
        EXPECT_EQ(lista.datoItem(i), i) << i;

    EXPECT_EQ(lista.indice(), -1);
    QSignalSpy clics(&lista, &Lista::clic);
    lista.asignarIndice(2);
    EXPECT_EQ(lista.texto(), "manzana");
    EXPECT_EQ(clics.count(), 1);
    lista.quitar(2);
    EXPECT_EQ(lista.indice(), -1);
    EXPECT_EQ(lista.nuevoIndice(), -1);
    lista.limpiar();
    EXPECT_EQ(clics.count(), 1) << "removing entries is no click";
    for (const auto& accion : std::vector<std::function<void()>>{
             [&] { lista.asignarIndice(0); }, [&] { lista.datoItem(0); }, [&] { lista.quitar(-1); }})
        EXPECT_EQ(numeroDeError(accion), 381);
}

TEST(Lista, SeleccionMultipleYCasillas) {
    Lista lista;
    for (const char* texto : {"a", "b", "c"})
        lista.agregar(texto);
    lista.asignarSeleccionMultiple(true);
    lista.asignarSeleccionado(0, true);
    lista.asignarSeleccionado(2, true);
    EXPECT_TRUE(lista.seleccionado(0));
    EXPECT_FALSE(lista.seleccionado(1));
    EXPECT_TRUE(lista.seleccionado(2));

    lista.asignarCasillas(true);
    lista.agregar("d");
    QSignalSpy marcas(&lista, &Lista::casillaCambiada);
    lista.asignarSeleccionado(3, true);
    EXPECT_TRUE(lista.seleccionado(3));
    EXPECT_FALSE(lista.seleccionado(0)) << "with check boxes, selected means ticked";
    EXPECT_EQ(lista.item(3)->checkState(), Qt::Checked);
    ASSERT_EQ(marcas.count(), 1);
    EXPECT_EQ(marcas[0][0].toInt(), 3);
}

TEST(Combo, AgregarNoEligeYElIndiceSeAsignaConSuClic) {
    Combo combo;
    QSignalSpy clics(&combo, &Combo::clic);
    combo.asignarDatoItem(combo.agregar("<Médico sin Identificar>"), 0);
    combo.asignarDatoItem(combo.agregar("Pérez"), 17);
    combo.asignarDatoItem(combo.agregar("Gómez", 1), -1);
    EXPECT_EQ(combo.indice(), -1);
    EXPECT_EQ(combo.nuevoIndice(), 1);
    EXPECT_EQ(combo.datoItem(2), 17);

    combo.asignarIndice(2);
    combo.asignarIndice(2);
    EXPECT_EQ(clics.count(), 1);
    EXPECT_EQ(combo.texto(), "Pérez");
    combo.agregar("Alvarez", 0);
    EXPECT_EQ(combo.indice(), 3) << "the chosen entry stays chosen";
    combo.quitar(0);
    EXPECT_EQ(combo.indice(), 2);
    combo.quitar(2);
    EXPECT_EQ(combo.indice(), -1);
    EXPECT_EQ(clics.count(), 1);
    EXPECT_EQ(numeroDeError([&] { combo.asignarIndice(2); }), 381);
}

TEST(Arbol, ClavesUnicasBusquedaYUbicacion) {
    Arbol arbol;
    arbol.agregar("*1", "Raíz");
    arbol.agregar("*1", Arbol::Relacion::Hijo, "*2", "Hijo A");
    arbol.agregar("*1", Arbol::Relacion::Hijo, "*3", "Hijo B");
    arbol.agregar("*2", Arbol::Relacion::Siguiente, "*4", "Entre A y B");
    arbol.agregar("*1", Arbol::Relacion::Anterior, "*5", "Antes de la raíz");
    arbol.agregar("", "Sin clave");

    EXPECT_EQ(numeroDeError([&] { arbol.agregar("*3", "Otra"); }), 35602);
    EXPECT_EQ(numeroDeError([&] { arbol.agregar("*9", Arbol::Relacion::Hijo, "*10", "x"); }), 35601);
    EXPECT_EQ(numeroDeError([&] { arbol.nodo("*9"); }), 35601);
    EXPECT_EQ(numeroDeError([&] { arbol.nodo(7); }), 35600);
    EXPECT_EQ(arbol.cantidad(), 6);

    const Nodo raiz = arbol.nodo("*1");
    ASSERT_EQ(raiz.cantidadHijos(), 3);
    EXPECT_EQ(raiz.hijo(1).clave(), "*4");
    EXPECT_EQ(raiz.hijo(2).texto(), "Hijo B");
    EXPECT_EQ(arbol.nodo("*4").padre()->clave(), "*1");
    EXPECT_FALSE(raiz.padre());
    EXPECT_EQ(arbol.topLevelItem(0)->text(0), "Antes de la raíz");
    EXPECT_EQ(arbol.nodo(2).clave(), "*2") << "numbers follow the order of adding";
    EXPECT_EQ(arbol.nodo("*5").indice(), 5);

    arbol.quitar("*1");
    EXPECT_EQ(arbol.cantidad(), 2);
    EXPECT_FALSE(arbol.contiene("*2"));
    arbol.agregar("*2", "De nuevo");
    EXPECT_EQ(arbol.nodo(3).texto(), "De nuevo");
}

TEST(Arbol, CasillasEtiquetasImagenesYSeleccion) {
    ListaImagenes imagenes;
    QPixmap imagen(16, 15);
    imagen.fill(Qt::red);
    imagenes.agregar("item", imagen);
    imagenes.agregar("abrir", imagen);
    EXPECT_EQ(numeroDeError([&] { imagenes.agregar("item", imagen); }), 35602);

    Arbol arbol;
    arbol.asignarImagenes(&imagenes);
    arbol.asignarCasillas(true);
    arbol.agregar("B", "b");
    arbol.agregar("A", "a");
    arbol.agregar("A", Arbol::Relacion::Hijo, "A1", "a1").asignarEtiqueta("1");
    arbol.nodo("A1").asignarImagen("abrir");
    EXPECT_EQ(arbol.nodo("A1").imagen(), "abrir");
    EXPECT_EQ(arbol.nodo("A1").etiqueta(), "1");
    EXPECT_EQ(numeroDeError([&] { arbol.nodo("A").asignarImagen("otra"); }), 35601);

    QSignalSpy marcas(&arbol, &Arbol::casillaCambiada);
    arbol.nodo("A1").asignarMarcado(true);
    arbol.nodo("B").asignarMarcado(true);
    const auto marcados = arbol.marcados();
    ASSERT_EQ(marcados.size(), 2u);
    EXPECT_EQ(marcados[0].clave(), "B");
    EXPECT_EQ(marcados[1].clave(), "A1");
    EXPECT_EQ(marcas.count(), 2);

    EXPECT_FALSE(arbol.seleccionado());
    arbol.nodo("A1").seleccionar();
    EXPECT_EQ(arbol.seleccionado()->clave(), "A1");
}

TEST(Arbol, AsegurarVisibleAbreLosAncestrosDeArribaHaciaAbajo) {
    Arbol arbol;
    arbol.agregar("R", "r");
    arbol.agregar("R", Arbol::Relacion::Hijo, "G", "g");
    arbol.agregar("G", Arbol::Relacion::Hijo, "P", "p");
    arbol.agregar("P", Arbol::Relacion::Hijo, "X", "x");
    QStringList abiertos;
    QObject::connect(&arbol, &Arbol::nodoExpandido, [&](Nodo nodo) { abiertos << nodo.clave(); });

    arbol.nodo("X").asegurarVisible();
    EXPECT_EQ(abiertos, QStringList({"R", "G", "P"}));
    EXPECT_FALSE(arbol.nodo("X").expandido());
}

TEST(VistaLista, ElementosConClavesSubitemsYCasillas) {
    VistaLista vista;
    vista.agregarColumna("Nombre", 1500);
    vista.agregarColumna("Importe", 900, Alineacion::Derecha);
    vista.asignarCasillas(true);
    vista.agregar("k1", "Uno");
    vista.asignarSubitem(vista.agregar("k2", "Dos"), 1, "12,50");
    EXPECT_EQ(numeroDeError([&] { vista.agregar("k1", "Otro"); }), 35602);
    EXPECT_EQ(numeroDeError([&] { vista.indice("k9"); }), 35601);
    EXPECT_EQ(vista.indice("k2"), 2);
    EXPECT_EQ(vista.subitem(2, 1), "12,50");
    EXPECT_EQ(vista.columnWidth(0), 100);
    vista.asignarMarcado(2, true);
    vista.quitar(1);
    EXPECT_EQ(vista.clave(1), "k2");
    EXPECT_TRUE(vista.marcado(1));
}

namespace {

const QByteArray rtfConExtras = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\*\\generator Otro;}"
                                "\\pard\\qc\\f0\\fs20 Hola {\\b mundo} y m\\'e1s\\par}";

} // namespace

TEST(TextoEnriquecido, SinEditarDevuelveElMismoRtf) {
    TextoEnriquecido caja;
    caja.asignarTextoRtf(rtfConExtras);
    EXPECT_EQ(caja.textoRtf(), rtfConExtras);
    EXPECT_EQ(caja.texto().trimmed(), "Hola mundo y más");
    EXPECT_EQ(caja.alineacion(), Alineacion::Centro);

    caja.asignarInicioSeleccion(0);
    caja.asignarLargoSeleccion(4);
    caja.asignarTextoSeleccionado("Chau");
    EXPECT_NE(caja.textoRtf(), rtfConExtras);
    TextoEnriquecido copia;
    copia.asignarTextoRtf(caja.textoRtf());
    EXPECT_EQ(copia.texto().trimmed(), "Chau mundo y más");

    caja.asignarTextoRtf("");
    EXPECT_EQ(caja.texto(), "");
}

TEST(TextoEnriquecido, BuscarEntrePosicionesSinDistinguirMayusculas) {
    TextoEnriquecido caja;
    caja.asignarTextoRtf("{\\rtf1 Estimado <NOMBRE>, su turno <nombre>\\par}");
    struct Caso {
        int desde, hasta, esperado;
    };
    for (const auto& caso :
         {Caso{0, -1, 9}, Caso{10, -1, 28}, Caso{0, 16, -1}, Caso{0, 17, 9}, Caso{29, -1, -1}}) {
        EXPECT_EQ(caja.buscar("<Nombre>", caso.desde, caso.hasta), caso.esperado)
            << caso.desde << " " << caso.hasta;
    }
    caja.buscar("<nombre>", 10);
    EXPECT_EQ(caja.inicioSeleccion(), 28);
    EXPECT_EQ(caja.textoSeleccionado(), "<nombre>");
}

TEST(TextoEnriquecido, AtributosDeLaSeleccionMezcladosOUniformes) {
    TextoEnriquecido caja;
    caja.asignarTextoRtf("{\\rtf1 uno {\\b dos} tres\\par}");
    caja.asignarInicioSeleccion(0);
    caja.asignarLargoSeleccion(7);
    EXPECT_EQ(caja.negrita(), std::nullopt);
    EXPECT_EQ(caja.cursiva(), false);

    caja.asignarNegrita(false);
    EXPECT_EQ(caja.negrita(), false);
    caja.asignarNegrita(true);
    caja.asignarColor(colorDesdeValor(49152));
    caja.asignarTamano(14);
    EXPECT_EQ(caja.negrita(), true);
    EXPECT_EQ(caja.color(), QColor(0, 192, 0));
    EXPECT_EQ(caja.tamano(), 14.0);

    // Replacing text takes the format of the selection's start.
    caja.asignarInicioSeleccion(4);
    caja.asignarLargoSeleccion(3);
    caja.asignarTextoSeleccionado("DOS");
    caja.asignarInicioSeleccion(4);
    caja.asignarLargoSeleccion(3);
    EXPECT_EQ(caja.negrita(), true);
    caja.asignarInicioSeleccion(9);
    caja.asignarLargoSeleccion(4);
    EXPECT_EQ(caja.negrita(), false);
}

TEST(TextoEnriquecido, InsertaRtfEnElCursor) {
    TextoEnriquecido caja;
    caja.asignarTextoRtf("{\\rtf1 Antecedentes:\\par}");
    caja.moveCursor(QTextCursor::End);
    caja.insertarRtf("{\\par A00.0 - C\\'f3lera}");
    EXPECT_TRUE(caja.texto().contains("Antecedentes:\n"));
    EXPECT_TRUE(caja.texto().endsWith("A00.0 - Cólera"));
    EXPECT_FALSE(caja.texto().contains("{"));
}
