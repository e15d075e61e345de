#include "platform/dialogos.h"
#include "platform/error.h"
#include "platform/informes/errores.h"
#include "platform/informes/informe.h"
#include "platform/informes/visor.h"
#include "support/base_prueba.h"
#include "support/pdf_prueba.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::informes;
using platform::db::Valor;

namespace {

using prueba::ejecutar;
using prueba::imagenesPdf;
using prueba::paginasPdf;
using prueba::png;
using prueba::textoPdf;

const QString kCarpetaDisenos = QStringLiteral(ORBELIA_DATOS_PRUEBA "/informes");

Fila encabezadoCompleto() {
    return {{"impri1", "LISTADO DE PRUEBA"},
            {"imagenenca", png(200, 100)},
            {"impriencabezadogeneral", "{\\rtf1\\ansi Clinica del Sol\\par}"},
            {"imprihc",
             "<html><body><font face='Verdana' size=2>Antecedentes: <b>asma</b> leve</font></body></html>"}};
}

Fila linea(int numero, const QString& clave, int nrohc = 0) {
    return {{"nrohc", nrohc},
            {"impri1", QStringLiteral("Línea %1").arg(numero, 3, 10, QChar('0'))},
            {"impri20", clave},
            {"imprinume1", numero * 1000.5}};
}

std::vector<Fila> lineas(int cantidad) {
    std::vector<Fila> filas;
    for (int i = 1; i <= cantidad; ++i)
        filas.push_back(linea(i, QStringLiteral("c%1").arg(i)));
    return filas;
}

// Positions of the texts in `texto`, in the order given; -1 for a text that is missing.
std::vector<qsizetype> posiciones(const QString& texto, const QStringList& buscados) {
    std::vector<qsizetype> resultado;
    for (const auto& buscado : buscados)
        resultado.push_back(texto.indexOf(buscado));
    return resultado;
}

bool enOrden(const std::vector<qsizetype>& posiciones) {
    for (size_t i = 0; i < posiciones.size(); ++i)
        if (posiciones[i] < 0 || (i > 0 && posiciones[i] <= posiciones[i - 1])) return false;
    return true;
}

class InformePdf : public ::testing::Test {
protected:
    std::shared_ptr<Informe> informe(const QString& diseno, Fila encabezado, std::vector<Fila> filas) {
        auto resultado = std::make_shared<Informe>(diseno, kCarpetaDisenos);
        resultado->usarDatos(std::make_shared<DatosEnMemoria>(std::move(encabezado), std::move(filas)));
        return resultado;
    }
    QString exportar(const Informe& informe) {
        const auto ruta = carpeta_.filePath("informe.pdf");
        informe.exportarPdf(ruta);
        return ruta;
    }
    QTemporaryDir carpeta_;
};

} // namespace

TEST_F(InformePdf, ListaCompletaMuestraLosTextosEnOrdenYNumeraLasPaginas) {
    auto lista = informe("prueba_lista", encabezadoCompleto(), lineas(200));
    const auto ruta = exportar(*lista);
    const auto texto = textoPdf(ruta);
    EXPECT_TRUE(enOrden(
        posiciones(texto, {"LISTADO DE PRUEBA", "Clinica del Sol", "Antecedentes: asma leve", "Detalle",
                           "Línea 001", "Línea 002", "Línea 199", "Línea 200", "Fin del listado"})))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("200.100,00")) << "amounts with the locale's separators";

    const int paginas = paginasPdf(ruta);
    EXPECT_GT(paginas, 3);
    EXPECT_EQ(lista->componer()->paginas(), paginas);
    const auto hojas = texto.split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(hojas.size(), paginas);
    for (int i = 0; i < paginas; ++i) {
        EXPECT_TRUE(hojas[i].contains(QStringLiteral("Página %1 de %2").arg(i + 1).arg(paginas))) << i;
        EXPECT_TRUE(hojas[i].contains("Detalle")) << "the page header repeats on page " << i;
        // The column headings stand under the report's header on page one, on top of the later ones.
        EXPECT_LT(hojas[i].indexOf("Detalle"), hojas[i].indexOf("Línea")) << i;
    }
    EXPECT_EQ(texto.count(QRegularExpression("Línea \\d{3}")), 200);
    EXPECT_EQ(texto.count("LISTADO DE PRUEBA"), 1) << "the report header prints once";
    EXPECT_EQ(imagenesPdf(ruta), 1) << "the header picture";
}

TEST_F(InformePdf, OcultarLaSeccionDosQuitaElEncabezadoRtf) {
    auto lista = informe("prueba_lista", encabezadoCompleto(), lineas(3));
    lista->ocultarSeccion(2);
    auto texto = textoPdf(exportar(*lista));
    EXPECT_FALSE(texto.contains("Clinica del Sol"));
    EXPECT_TRUE(enOrden(posiciones(texto, {"LISTADO DE PRUEBA", "Antecedentes", "Línea 001", "Línea 003"})));

    lista->mostrarSeccion(2);
    lista->ocultarSeccion(1);
    texto = textoPdf(exportar(*lista));
    EXPECT_TRUE(texto.contains("Clinica del Sol"));
    EXPECT_FALSE(texto.contains("LISTADO DE PRUEBA"));
    EXPECT_EQ(imagenesPdf(carpeta_.filePath("informe.pdf")), 0);

    EXPECT_THROW(
        {
            try {
                lista->ocultarSeccion(8);
            } catch (const platform::Error& e) {
                EXPECT_EQ(e.numero(), kErrorSeccionInexistente);
                throw;
            }
        },
        platform::Error);
}

TEST_F(InformePdf, OrdenarPorUnaColumnaSigueElOrdenEspanol) {
    std::vector<Fila> filas{linea(1, "oso"),  linea(2, "Ñandú"),  linea(3, "árbol"),
                            linea(4, "Nube"), linea(5, "banana"), linea(6, {})};
    auto lista = informe("prueba_lista", {}, filas);
    lista->ordenarPor("impri20");
    const auto texto = textoPdf(exportar(*lista));
    EXPECT_TRUE(enOrden(posiciones(texto, {"Línea 006", "árbol", "banana", "Nube", "Ñandú", "oso"})))
        << texto.toStdString();

    lista->ordenarPor("imprinume1");
    lista->usarDatos(
        std::make_shared<DatosEnMemoria>(Fila{}, std::vector<Fila>{linea(10, "a"), linea(9, "b")}));
    EXPECT_TRUE(enOrden(posiciones(textoPdf(exportar(*lista)), {"Línea 009", "Línea 010"})))
        << "numbers sort by value, not as text";
}

TEST_F(InformePdf, UnCampoOcultoNoSeDibujaNiOcupaLugar) {
    std::vector<Fila> filas{linea(1, "clave-uno"), linea(2, "clave-dos")};
    auto lista = informe("prueba_lista", {}, filas);
    lista->ocultarCampo("Clave");
    EXPECT_TRUE(lista->campoOculto("clave"));
    auto texto = textoPdf(exportar(*lista));
    EXPECT_FALSE(texto.contains("clave-uno"));
    EXPECT_TRUE(enOrden(posiciones(texto, {"Línea 001", "1.000,50", "Línea 002"}))) << texto.toStdString();

    lista->mostrarCampo("clave");
    texto = textoPdf(exportar(*lista));
    EXPECT_TRUE(enOrden(posiciones(texto, {"Línea 001", "clave-uno", "Línea 002", "clave-dos"})));
    EXPECT_THROW(lista->ocultarCampo("sincampo"), platform::Error);
}

TEST_F(InformePdf, LaSeleccionConservaSoloLasLineasQueCoinciden) {
    std::vector<Fila> filas{linea(1, "a", 0), linea(2, "b", -99), linea(3, "c", 0), linea(4, "d", 7)};
    auto lista = informe("prueba_lista", {}, filas);
    lista->fijarSeleccion("{Imprimir2.nrohc} = 0");
    auto texto = textoPdf(exportar(*lista));
    EXPECT_TRUE(enOrden(posiciones(texto, {"Línea 001", "Línea 003"})));
    EXPECT_FALSE(texto.contains("Línea 002"));
    EXPECT_FALSE(texto.contains("Línea 004"));

    lista->fijarSeleccion("{imprimir2.impri20} = 'd'");
    texto = textoPdf(exportar(*lista));
    EXPECT_TRUE(texto.contains("Línea 004"));
    EXPECT_FALSE(texto.contains("Línea 001"));

    lista->fijarSeleccion("");
    EXPECT_EQ(textoPdf(exportar(*lista)).count(QRegularExpression("Línea \\d{3}")), 4);

    for (const auto* formula : {"{Imprimir2.nrohc} > 0", "nrohc = 0", "{Imprimir2.nrohc} = cero"}) {
        try {
            lista->fijarSeleccion(formula);
            ADD_FAILURE() << formula;
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.numero(), kErrorSeleccionInvalida) << formula;
        }
    }
}

TEST_F(InformePdf, UnaListaSinLineasMuestraSoloSusEncabezados) {
    const auto ruta = exportar(*informe("prueba_lista", encabezadoCompleto(), {}));
    const auto texto = textoPdf(ruta);
    EXPECT_EQ(paginasPdf(ruta), 1);
    EXPECT_TRUE(enOrden(posiciones(texto, {"LISTADO DE PRUEBA", "Fin del listado", "Página 1 de 1"})));
}

TEST_F(InformePdf, UnCuerpoHtmlMasLargoQueUnaHojaSigueEnLasSiguientesSinCortarLineas) {
    QString html = "<html><body><font face='Verdana' size=2>";
    for (int i = 1; i <= 150; ++i)
        html += QStringLiteral("Párrafo número %1 del cuerpo<br>").arg(i);
    auto encabezado = encabezadoCompleto();
    encabezado["imprihc"] = html + "</font></body></html>";
    const auto ruta = exportar(*informe("prueba_lista", encabezado, lineas(2)));
    const auto texto = textoPdf(ruta);
    EXPECT_GT(paginasPdf(ruta), 1);
    for (int i = 1; i <= 150; ++i)
        EXPECT_EQ(texto.count(QStringLiteral("Párrafo número %1 del cuerpo").arg(i)), 1) << i;
    EXPECT_TRUE(enOrden(posiciones(texto, {"Párrafo número 150 del", "Línea 001", "Fin del listado"})));
}

TEST_F(InformePdf, AnchoYLineasDeUnCampo) {
    const QString largo =
        "uno dos tres cuatro cinco seis siete ocho nueve diez once doce trece catorce quince";
    auto filas = std::vector<Fila>{linea(1, "a")};
    filas[0]["impri1"] = largo;
    auto lista = informe("prueba_lista", {}, filas);
    EXPECT_FALSE(textoPdf(exportar(*lista)).contains("quince"))
        << "a field that does not grow keeps one line";

    lista->fijarLineasCampo("detalle", 0);
    EXPECT_TRUE(textoPdf(exportar(*lista)).contains("quince"));

    lista->fijarAnchoCampo("detalle", 9600);
    lista->fijarLineasCampo("detalle", 1);
    const auto texto = textoPdf(exportar(*lista));
    EXPECT_TRUE(texto.contains("uno dos tres cuatro cinco seis siete ocho")) << texto.toStdString();

    try {
        lista->fijarAnchoCampo("inexistente", 100);
        ADD_FAILURE();
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.numero(), kErrorCampoInexistente);
    }
}

// The lines that do not fit are left out of the file, not only out of sight.
TEST_F(InformePdf, UnCampoQueNoCreceDejaFueraSusOtrasLineas) {
    auto filas = std::vector<Fila>{linea(1, "a")};
    filas[0]["impri1"] = QStringLiteral("primera\r\nsegunda\r\ntercera");
    auto lista = informe("prueba_lista", {}, filas);
    auto texto = textoPdf(exportar(*lista));
    EXPECT_TRUE(texto.contains("primera"));
    EXPECT_FALSE(texto.contains("segunda")) << texto.toStdString();

    lista->fijarLineasCampo("detalle", 2);
    texto = textoPdf(exportar(*lista));
    EXPECT_TRUE(enOrden(posiciones(texto, {"primera", "segunda"})));
    EXPECT_FALSE(texto.contains("tercera"));
}

TEST_F(InformePdf, TicketDeSetentaYCincoMilimetrosTieneElLargoDeSuContenido) {
    Fila encabezado{{"impri1", "CONSTANCIA DE TURNO"},
                    {"impriencabezadogeneral", "{\\rtf1\\ansi Consultorio Norte\\par}"},
                    {"imprihc3", "Lunes 10:00 Dr. Pérez\r\nMartes 11:30 Dra. Gómez\r\n"}};
    auto ticket = informe("prueba_ticket", encabezado, {});
    const auto ruta = exportar(*ticket);
    const auto texto = textoPdf(ruta);
    EXPECT_TRUE(
        enOrden(posiciones(texto, {"CONSTANCIA DE TURNO", "Consultorio Norte", "Lunes 10:00 Dr. Pérez",
                                   "Martes 11:30 Dra. Gómez", "Gracias por su visita"})))
        << texto.toStdString();
    EXPECT_EQ(paginasPdf(ruta), 1);

    const QRegularExpression tamano("Page size:\\s+([\\d.]+) x ([\\d.]+) pts");
    const auto medida = tamano.match(ejecutar("pdfinfo", {ruta}));
    ASSERT_TRUE(medida.hasMatch());
    EXPECT_NEAR(medida.captured(1).toDouble(), 75 / 25.4 * 72, 0.5);
    const double corto = medida.captured(2).toDouble();
    EXPECT_LT(corto, 200) << "far shorter than a sheet";

    encabezado["imprihc3"] = QString("Turno\r\n").repeated(40);
    ticket->usarDatos(std::make_shared<DatosEnMemoria>(encabezado, std::vector<Fila>{}));
    const auto largo = tamano.match(ejecutar("pdfinfo", {exportar(*ticket)})).captured(2).toDouble();
    EXPECT_GT(largo, corto + 300) << "forty more lines make the roll longer";

    ticket->fijarPapelRollo(56);
    EXPECT_NEAR(tamano.match(ejecutar("pdfinfo", {exportar(*ticket)})).captured(1).toDouble(), 56 / 25.4 * 72,
                0.5);
}

TEST_F(InformePdf, PapelYMargenes) {
    auto lista = informe("prueba_lista", {}, lineas(1));
    lista->fijarPapel(5);
    const QRegularExpression tamano("Page size:\\s+([\\d.]+) x ([\\d.]+) pts");
    auto medida = tamano.match(ejecutar("pdfinfo", {exportar(*lista)}));
    EXPECT_NEAR(medida.captured(1).toDouble(), 612, 1);
    EXPECT_NEAR(medida.captured(2).toDouble(), 1008, 1);

    lista->fijarPapel(9);
    const int paginasA4 = lista->componer()->paginas();
    lista->usarDatos(std::make_shared<DatosEnMemoria>(Fila{}, lineas(60)));
    const int conMargenes = lista->componer()->paginas();
    lista->fijarMargenes(5000, 1134, 1134, 5000);
    EXPECT_EQ(paginasA4, 1);
    EXPECT_GT(lista->componer()->paginas(), conMargenes) << "wider margins leave less room per page";
}

TEST_F(InformePdf, ErroresDeDisenoEImpresora) {
    auto numeroDe = [](auto&& accion) {
        try {
            accion();
        } catch (const platform::Error& e) {
            return e.numero();
        }
        return 0L;
    };
    EXPECT_EQ(numeroDe([] { Informe("no_existe", kCarpetaDisenos); }), kErrorDisenoInexistente);

    QFile roto(carpeta_.filePath("roto.json"));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write(R"({"secciones": [{"tipo": "cabecera"}]})");
    roto.close();
    EXPECT_EQ(numeroDe([&] { Informe("roto", carpeta_.path()); }), kErrorDisenoInvalido);

    auto lista = informe("prueba_lista", {}, lineas(1));
    try {
        lista->imprimir("Impresora que no existe");
        ADD_FAILURE();
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.numero(), kErrorImpresoraInexistente);
        EXPECT_EQ(e.descripcion(), "No se encuentra la impresora \"Impresora que no existe\".");
    }
    EXPECT_EQ(numeroDe([&] { lista->exportarPdf(carpeta_.filePath("no/hay/carpeta.pdf")); }),
              kErrorArchivoNoCreado);
}

TEST_F(InformePdf, LaExportacionDeTextoDaUnaLineaPorBanda) {
    auto lista = informe("prueba_lista", {}, {linea(1, "x"), linea(2, "y")});
    const auto ruta = carpeta_.filePath("lista.txt");
    lista->exportarTexto(ruta);
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(archivo.readAll()),
              "Línea 001\tx\t1.000,50\nLínea 002\ty\t2.001,00\nFin del listado\n");
}

TEST_F(InformePdf, ElVisorNavegaLasMismasPaginasQueElPdf) {
    auto lista = informe("prueba_lista", encabezadoCompleto(), lineas(200));
    VisorInforme visor;
    visor.mostrarInforme(lista);
    EXPECT_EQ(visor.paginas(), paginasPdf(exportar(*lista)));
    EXPECT_EQ(visor.paginaActual(), 0);
    visor.anterior();
    EXPECT_EQ(visor.paginaActual(), 0);
    visor.ultima();
    EXPECT_EQ(visor.paginaActual(), visor.paginas() - 1);
    visor.siguiente();
    EXPECT_EQ(visor.paginaActual(), visor.paginas() - 1);

    visor.fijarZoom(1);
    const auto pagina = visor.imagenPagina();
    EXPECT_NEAR(pagina.width(), 210 / 25.4 * 96, 2);
    QImage blanca(pagina.size(), pagina.format());
    blanca.fill(Qt::white);
    EXPECT_NE(pagina, blanca);
    visor.fijarZoom(2);
    EXPECT_NEAR(visor.imagenPagina().width(), 2 * pagina.width(), 2);
}

TEST_F(InformePdf, ElVisorExportaEImprimePorLosDialogos) {
    namespace dialogos = platform::dialogos;
    VisorInforme visor;
    visor.mostrarInforme(informe("prueba_lista", {}, lineas(2)));
    const auto pdf = carpeta_.filePath("desde_visor.pdf");
    const auto txt = carpeta_.filePath("desde_visor.txt");
    dialogos::usarGuion({pdf, txt, "Cancelar", "Impresora que no existe"});
    visor.exportar();
    visor.exportar();
    visor.exportar();
    EXPECT_EQ(paginasPdf(pdf), 1);
    EXPECT_TRUE(QFile::exists(txt));
    EXPECT_EQ(QDir(carpeta_.path()).entryList(QDir::Files).size(), 2) << "a cancelled export writes nothing";

    visor.imprimir();
    const auto& mostrados = dialogos::mostrados();
    ASSERT_EQ(mostrados.size(), 5u);
    EXPECT_EQ(mostrados[3].clase, "impresora");
    EXPECT_EQ(mostrados[4].clase, "mensaje");
    EXPECT_EQ(mostrados[4].titulo, "Error...");
    EXPECT_EQ(mostrados[4].icono, dialogos::Icono::Critico);
    EXPECT_EQ(mostrados[4].texto, "(31004) No se encuentra la impresora \"Impresora que no existe\".");
    dialogos::olvidarMostrados();
}

// Printing without a printer: the print dialog's print to file, and a direct print that finds no
// printer at all, both end in the PDF file the user named, with the report's text.
TEST_F(InformePdf, SinImpresoraElInformeVaAlPdfElegido) {
    namespace dialogos = platform::dialogos;
    VisorInforme visor;
    const auto informe = this->informe("prueba_lista", {}, lineas(3));
    visor.mostrarInforme(informe);
    const QString esperado = textoPdf(exportar(*informe));
    const auto desdeDialogo = carpeta_.filePath("desde_dialogo.pdf");
    const auto directa = carpeta_.filePath("directa");
    platform::informes::usarImpresorasDePrueba({}, carpeta_.filePath("impresoras"));
    dialogos::usarGuion({desdeDialogo, directa, "Cancelar"});
    visor.imprimir();
    informe->imprimir();
    informe->imprimir();
    platform::informes::usarImpresorasDePrueba({}, {});

    EXPECT_EQ(textoPdf(desdeDialogo), esperado);
    EXPECT_EQ(textoPdf(directa + ".pdf"), esperado) << "the extension is added when not typed";
    const auto& mostrados = dialogos::mostrados();
    ASSERT_EQ(mostrados.size(), 3u) << "no error box on either path, nothing on a cancel";
    EXPECT_EQ(mostrados[0].clase, "impresora");
    EXPECT_EQ(mostrados[1].clase, "archivo");
    EXPECT_EQ(mostrados[1].filtro, "Documento PDF (*.pdf)");
    EXPECT_EQ(mostrados[2].clase, "archivo");
    dialogos::olvidarMostrados();
}

class InformeConBase : public prueba::PruebaConBase {};

TEST_P(InformeConBase, LeeLasTablasDeImpresionPorLaConexion) {
    base().ejecutarGuion("CREATE TABLE Imprimir (nrohc INTEGER, impri1 VARCHAR(250), imprihc TEXT)\n;\n"
                         "CREATE TABLE Imprimir2 (nrohc INTEGER, impri1 VARCHAR(250), impri20 VARCHAR(250), "
                         "imprinume1 FLOAT)\n;\n"
                         "INSERT INTO Imprimir (nrohc, impri1, imprihc) VALUES (0, 'DESDE LA BASE', "
                         "'<html><body>Cuerpo guardado</body></html>')");
    for (int i = 1; i <= 3; ++i)
        cn().ejecutar("INSERT INTO Imprimir2 (nrohc, impri1, impri20, imprinume1) VALUES (?, ?, ?, ?)",
                      {i == 2 ? -5 : 0, QStringLiteral("Línea %1").arg(i), QString::number(4 - i), i});
    Informe lista("prueba_lista", kCarpetaDisenos);
    lista.conectar(cn());
    lista.fijarSeleccion("{Imprimir2.nrohc} = 0");
    lista.ordenarPor("impri20");
    QTemporaryDir carpeta;
    lista.exportarPdf(carpeta.filePath("base.pdf"));
    const auto texto = textoPdf(carpeta.filePath("base.pdf"));
    EXPECT_TRUE(enOrden(posiciones(texto, {"DESDE LA BASE", "Cuerpo guardado", "Línea 3", "Línea 1"})))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains("Línea 2"));
}

INSTANTIATE_TEST_SUITE_P(Informe, InformeConBase, ::testing::ValuesIn(prueba::motoresDePrueba()),
                         prueba::nombreMotor);
