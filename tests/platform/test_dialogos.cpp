#include "platform/dialogo_impresion.h"
#include "platform/dialogos.h"

#include <QApplication>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <stdexcept>

namespace d = platform::dialogos;

namespace {

class Dialogos : public ::testing::Test {
protected:
    void SetUp() override { d::usarGuion(); }
};

struct CasoMensaje {
    d::Botones botones;
    int predeterminado;
    std::vector<QString> guion;
    d::Respuesta esperada;
};

TEST_F(Dialogos, MensajeDaLaRespuestaDelGuionOLaDelBotonPredeterminado) {
    using B = d::Botones;
    using R = d::Respuesta;
    const CasoMensaje casos[] = {
        {B::SiNo, 1, {}, R::Si},
        {B::SiNo, 2, {}, R::No},
        {B::SiNoCancelar, 3, {}, R::Cancelar},
        {B::SiNoCancelar, 9, {}, R::Cancelar},
        {B::AbortarReintentarIgnorar, 2, {}, R::Reintentar},
        {B::SiNoCancelar, 1, {"No"}, R::No},
        {B::SiNo, 2, {"Sí"}, R::Si},
        {B::AceptarCancelar, 1, {" cancelar "}, R::Cancelar},
        {B::ReintentarCancelar, 2, {"Reintentar"}, R::Reintentar},
    };
    for (const auto& caso : casos) {
        d::usarGuion(caso.guion);
        EXPECT_EQ(d::mensaje("¿Seguro?", caso.botones, d::Icono::Pregunta, "T", caso.predeterminado),
                  caso.esperada)
            << d::nombre(caso.botones).toStdString() << " " << caso.predeterminado;
    }
}

TEST_F(Dialogos, MensajeQuedaRegistradoPalabraPorPalabra) {
    QApplication::setApplicationDisplayName("Orbelia");
    d::usarGuion({"No"});
    d::mensaje("Línea 1\nLínea 2", d::Botones::SiNo, d::Icono::Exclamacion, "Confirmación...");
    d::mensaje("Sin título");

    ASSERT_EQ(d::mostrados().size(), 2u);
    const auto& primero = d::mostrados()[0];
    EXPECT_EQ(primero.clase, "mensaje");
    EXPECT_EQ(primero.titulo, "Confirmación...");
    EXPECT_EQ(primero.texto, "Línea 1\nLínea 2");
    EXPECT_EQ(primero.icono, d::Icono::Exclamacion);
    EXPECT_EQ(primero.botones, d::Botones::SiNo);
    EXPECT_EQ(primero.respuesta, "No");
    EXPECT_EQ(d::mostrados()[1].titulo, "Orbelia") << "an empty title shows the program's title";
    EXPECT_EQ(d::mostrados()[1].respuesta, "Aceptar");

    d::olvidarMostrados();
    EXPECT_TRUE(d::mostrados().empty());
}

TEST_F(Dialogos, UnaLineaQueNoCorrespondeAlDialogoEsUnErrorDelGuion) {
    d::usarGuion({"Cancelar"});
    EXPECT_THROW(d::mensaje("x", d::Botones::SiNo), std::invalid_argument);
    d::usarGuion({"azulado"});
    EXPECT_THROW(d::elegirColor(), std::invalid_argument);
}

TEST_F(Dialogos, EntradaDaLoEscritoYCancelarOElFinDelGuionNoDanValor) {
    d::usarGuion({"Pérez", "", "Cancelar"});
    EXPECT_EQ(d::entrada("Apellido:"), std::optional<QString>("Pérez"));
    EXPECT_EQ(d::entrada("Apellido:"), std::optional<QString>("")) << "an empty answer is not a cancel";
    EXPECT_EQ(d::entrada("Apellido:"), std::nullopt);
    EXPECT_EQ(d::entrada("Apellido:"), std::nullopt);
    EXPECT_EQ(d::mostrados()[0].clase, "entrada");
    EXPECT_EQ(d::mostrados()[2].respuesta, "Cancelar");
}

TEST_F(Dialogos, UnaClaveEscritaNoQuedaRegistrada) {
    d::usarGuion({"secreta"});
    EXPECT_EQ(d::entrada("Contraseña:", {}, {}, true), std::optional<QString>("secreta"));
    EXPECT_EQ(d::mostrados().back().respuesta, "*******");
}

TEST_F(Dialogos, ArchivosYCarpetasDanLaRutaOVacioAlCancelar) {
    d::usarGuion({"/tmp/a.jpg", "/tmp/b.pdf", "/tmp", "Cancelar"});
    EXPECT_EQ(d::abrirArchivo("Abrir", "/tmp", "Imágenes (*.jpg)"), "/tmp/a.jpg");
    EXPECT_EQ(d::guardarArchivo("Guardar"), "/tmp/b.pdf");
    EXPECT_EQ(d::elegirCarpeta("Carpeta"), "/tmp");
    EXPECT_EQ(d::abrirArchivo("Abrir"), "");
    EXPECT_EQ(d::elegirCarpeta("Carpeta"), "") << "past the end of the script";
    EXPECT_EQ(d::mostrados()[2].clase, "carpeta");
}

TEST_F(Dialogos, ColorFuenteEImpresoraDanSuValorONingunoAlCancelar) {
    QFont tahoma("Tahoma", 10);
    tahoma.setBold(true);
    d::usarGuion({"#12ab34", tahoma.toString(), "PDF", "/tmp/salida.pdf", "Cancelar", "Cancelar"});
    EXPECT_EQ(d::elegirColor(), std::optional<QColor>(QColor(0x12, 0xab, 0x34)));
    const auto fuente = d::elegirFuente();
    ASSERT_TRUE(fuente);
    EXPECT_EQ(fuente->family(), "Tahoma");
    EXPECT_TRUE(fuente->bold());
    const auto impresora = d::elegirDestinoImpresion();
    ASSERT_TRUE(impresora);
    EXPECT_EQ(impresora->impresora, "PDF");
    EXPECT_EQ(impresora->archivo, "");
    const auto archivo = d::elegirDestinoImpresion();
    ASSERT_TRUE(archivo);
    EXPECT_EQ(archivo->impresora, "") << "a path is the print dialog's print to file";
    EXPECT_EQ(archivo->archivo, "/tmp/salida.pdf");
    EXPECT_EQ(d::elegirColor(Qt::red), std::nullopt);
    EXPECT_EQ(d::elegirFuente(), std::nullopt);
    EXPECT_FALSE(d::elegirDestinoImpresion());
}

TEST_F(Dialogos, LaLetraTraeSusEfectosYElColor) {
    QFont arial("Arial", 14);
    arial.setUnderline(true);
    arial.setStrikeOut(true);
    const d::Letra inicial{QFont("Tahoma", 10), QColor(0, 0, 255)};
    d::usarGuion({arial.toString() + "|#ff0000", arial.toString(), "Cancelar", "Arial|rojizo"});
    const auto conColor = d::elegirLetra(inicial);
    ASSERT_TRUE(conColor);
    EXPECT_EQ(conColor->fuente.family(), "Arial");
    EXPECT_EQ(conColor->fuente.pointSize(), 14);
    EXPECT_TRUE(conColor->fuente.underline());
    EXPECT_TRUE(conColor->fuente.strikeOut());
    EXPECT_EQ(conColor->color, QColor(255, 0, 0));
    const auto sinColor = d::elegirLetra(inicial);
    ASSERT_TRUE(sinColor);
    EXPECT_EQ(sinColor->color, QColor(0, 0, 255)) << "the initial colour stays";
    EXPECT_EQ(d::elegirLetra(inicial), std::nullopt);
    EXPECT_THROW(d::elegirLetra(inicial), std::invalid_argument);
    EXPECT_EQ(d::mostrados()[0].clase, "fuente");
    EXPECT_EQ(d::mostrados()[0].texto, inicial.fuente.toString() + "|#0000ff");
    EXPECT_EQ(d::mostrados()[2].respuesta, "Cancelar");
}

TEST_F(Dialogos, ElArchivoRegistraSusFiltros) {
    d::usarGuion({"/tmp/a.bmp"});
    EXPECT_EQ(
        d::abrirArchivo({}, "/tmp", "Imagen *.jpg (*.jpg);;Imagen *.bmp (*.bmp)", "Imagen *.bmp (*.bmp)"),
        "/tmp/a.bmp");
    EXPECT_EQ(d::mostrados()[0].filtro, "Imagen *.jpg (*.jpg);;Imagen *.bmp (*.bmp)");
    EXPECT_EQ(d::mostrados()[0].filtroElegido, "Imagen *.bmp (*.bmp)");
}

} // namespace
