#include "entorno_odontograma.h"

#include "platform/controles/grilla.h"

#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

namespace prueba {
namespace {

namespace grafico = exams::odontografico;

using Pintura = Odontograma;

// The saved picture file holds exactly what the chart shows.
void guardadaIgual(const Odontograma& prueba) {
    Odontograma::odo().guardaimagen(QStringLiteral("Odoact25"));
    const QImage leida(prueba.rutaImagen(QStringLiteral("Odoact25")));
    ASSERT_FALSE(leida.isNull());
    EXPECT_EQ(leida.convertToFormat(QImage::Format_RGB32), Odontograma::odo().odonto->imagen);
}

TEST_P(Pintura, LapizPintaCarasEnterasOPuntos) {
    ASSERT_TRUE(odo().pincel->isChecked());
    ASSERT_TRUE(odo().boton[1]->isChecked());
    izquierdo(8 + 10, 15 + 2);
    izquierdo(8 + 2, 15 + 2); // a diagonal: nothing
    for (int dy = 0; dy < 24; ++dy)
        for (int dx = 0; dx < 24; ++dx) {
            const int cara = grafico::buscarcara(dx, dy, 0, 0);
            const QRgb esperado = cara == 1 ? kAzul : cara == 0 ? kNegro : kBlanco;
            ASSERT_EQ(pixel(8 + dx, 15 + dy), esperado) << dx << "," << dy;
        }
    EXPECT_EQ(odo().odonto->anchotrazo, 4);
    EXPECT_EQ(odo().dientesel, 18);
    // White paints the face back to blank.
    odo().goma->click();
    izquierdo(8 + 10, 15 + 2);
    EXPECT_EQ(pixel(8 + 10, 15 + 2), kBlanco);
    EXPECT_EQ(odo().odonto->imagen, grafico::enBlanco());

    // The last column starts one pixel early: x = 607 is face 2 of tooth 28, x = 631 no tooth.
    odo().coloazul->click();
    izquierdo(607, 20);
    for (int y = 16; y <= 37; ++y)
        EXPECT_EQ(pixel(607, y), kAzul) << y;
    EXPECT_EQ(odo().dientesel, 28);
    const QImage antes = odo().odonto->imagen;
    izquierdo(631, 20);
    EXPECT_EQ(odo().odonto->imagen, antes);
    EXPECT_EQ(odo().dientesel, 28);

    odo().pincel->setChecked(false);
    izquierdo(100.4, 25.5); // rounded to (100, 26)
    for (auto [x, y] : {std::pair{98, 25}, {101, 26}, {99, 24}, {100, 27}})
        EXPECT_EQ(pixel(x, y), kAzul) << x << "," << y;
    for (auto [x, y] : {std::pair{98, 24}, {101, 27}, {102, 26}, {100, 28}})
        EXPECT_EQ(pixel(x, y), kBlanco) << x << "," << y;
    EXPECT_EQ(odo().dientesel, 16);
    guardadaIgual(*this);
}

TEST_P(Pintura, UnTrazoQuedaDentroDelDienteDondeEmpezo) {
    odo().pincel->setChecked(false);
    izquierdo(178, 25); // tooth 14
    for (int x = 180; x <= 230; x += 5)
        odo().odonto_MouseMove(1, 0, x, 25);
    EXPECT_EQ(pixel(185, 25), kAzul);
    EXPECT_EQ(pixel(190, 25), kAzul);
    for (int x : {195, 200, 205, 210, 215, 220, 225, 230})
        EXPECT_NE(pixel(x, 25), kAzul) << x;
    // A press in the margin keeps the tooth; dragging back into it dots it.
    izquierdo(2, 2);
    EXPECT_EQ(odo().dientesel, 14);
    odo().odonto_MouseMove(1, 0, 172, 35);
    EXPECT_EQ(pixel(172, 35), kAzul);
    // Without the left button, or with whole faces on, a movement draws nothing.
    odo().odonto_MouseMove(0, 0, 182, 35);
    odo().pincel->setChecked(true);
    odo().odonto_MouseMove(1, 0, 186, 35);
    EXPECT_EQ(pixel(182, 35), kBlanco);
    EXPECT_EQ(pixel(186, 35), kBlanco);
}

TEST_P(Pintura, ProtesisEnLaFilaDelPrimerDiente) {
    herramienta(2);
    izquierdo(100, 25); // tooth 16
    izquierdo(120, 25); // between two boxes: still pending
    EXPECT_EQ(odo().protesisinicio, 16);
    izquierdo(180, 180); // tooth 44, row 4
    EXPECT_EQ(odo().protesisinicio, 0);
    for (int x = 100; x <= 180; x += 10)
        EXPECT_EQ(pixel(x, 5), kAzul) << x;
    for (int x : {100, 180})
        for (int y : {7, 9})
            EXPECT_EQ(pixel(x, y), kAzul) << x << "," << y;
    EXPECT_EQ(pixel(140, 9), kBlanco);
    EXPECT_EQ(pixel(140, 7), kBlanco);
    for (int y = 150; y < 172; ++y)
        EXPECT_EQ(pixel(180, y), kBlanco) << y;
    // Choosing a tool cancels a pending first press.
    izquierdo(100, 25);
    herramienta(3);
    EXPECT_EQ(odo().protesisinicio, 0);
    izquierdo(460, 75); // tooth 64, first press
    izquierdo(500, 75);
    for (int y : {55, 60})
        EXPECT_EQ(pixel(480, y), kAzul) << y;
    guardadaIgual(*this);
}

TEST_P(Pintura, BorrarProtesisBlanqueaLaFranjaDeArriba) {
    herramienta(2);
    izquierdo(250, 25); // tooth 12
    izquierdo(340, 25); // tooth 21
    herramienta(7);
    izquierdo(300, 25); // tooth 11's symbol
    EXPECT_NE(odo().odonto->imagen.copy(286, 1, 28, 12), grafico::enBlanco().copy(286, 1, 28, 12));
    herramienta(16);
    izquierdo(300, 25);
    for (int y = 1; y <= 12; ++y)
        for (int x = 280; x <= 319; ++x)
            ASSERT_EQ(pixel(x, y), kBlanco) << x << "," << y;
    EXPECT_EQ(pixel(319, 13), kNegro);
    EXPECT_EQ(pixel(279, 5), kAzul);
    EXPECT_EQ(pixel(320, 5), kAzul);
}

TEST_P(Pintura, EliminarYLimpiarDienteSinTocarSuFranja) {
    const QImage blanco = grafico::enBlanco();
    herramienta(14);
    izquierdo(100, 180); // tooth 46: the implant above it
    const QImage franja = odo().odonto->imagen.copy(86, 160, 28, 12);
    herramienta(1);
    izquierdo(100, 190); // a face painted
    herramienta(17);
    izquierdo(100, 180);
    for (int y = 172; y < 200; ++y)
        for (int x = 86; x < 114; ++x)
            ASSERT_EQ(pixel(x, y), kBlanco) << x << "," << y;
    EXPECT_EQ(odo().odonto->imagen.copy(86, 160, 28, 12), franja);
    herramienta(15);
    izquierdo(100, 180);
    EXPECT_EQ(odo().odonto->imagen.copy(86, 172, 28, 28), blanco.copy(86, 172, 28, 28));
    EXPECT_EQ(odo().odonto->imagen.copy(86, 160, 28, 12), franja);
    // The symbol tools put their cell above the box, the box tools clean it and mark it.
    const QImage hoja = grafico::hojaTodas();
    herramienta(10);
    izquierdo(100, 180);
    EXPECT_EQ(odo().odonto->imagen.copy(86, 160, 28, 12), hoja.copy(grafico::celda(grafico::Celda::Bandas)));
    herramienta(6);
    izquierdo(100, 180);
    EXPECT_EQ(pixel(88 + 12, 174 + 12), kAzul);
    EXPECT_EQ(pixel(88 + 12, 174 + 2), kBlanco);
}

TEST_P(Pintura, ClicDerechoEligeCaraYAbreElMenu) {
    derecho(88 + 10, 174 + 2); // tooth 46, face 1
    EXPECT_EQ(odo().dientesel, 46);
    EXPECT_EQ(odo().carasel, 1);
    EXPECT_TRUE(odo().menuodonto->isVisible());
    odo().menuodonto->hide();
    derecho(8 + 12, 15 + 12); // tooth 18, face 3
    odo().menuodonto->hide();
    derecho(88 + 2, 174 + 2); // a diagonal of 46
    EXPECT_EQ(odo().dientesel, 46);
    EXPECT_EQ(odo().carasel, 3);
    EXPECT_FALSE(odo().menuodonto->isVisible());
    derecho(2, 2); // the margin
    EXPECT_EQ(odo().dientesel, 46);
    EXPECT_EQ(odo().carasel, 3);
    EXPECT_FALSE(odo().menuodonto->isVisible());
    EXPECT_EQ(odo().odonto->imagen, grafico::enBlanco());
}

TEST_P(Pintura, ElMenuEscribeOBorraElCodigoDeLaCara) {
    agregar("Lista Nomenclador", {{"codigo", QStringLiteral(".ab1")}, {"nombre", QStringLiteral("Caries")}});
    derecho(528 + 12, 174 + 12); // tooth 36, face 3
    odo().menuodonto->hide();
    odo().menupresta->trigger();
    ASSERT_TRUE(core::ventanas().existe(QStringLiteral("elegirprac5")));
    auto& elegir = consultations::ventanaselegirprac(5);
    EXPECT_EQ(elegir.Tag, QStringLiteral("5"));
    EXPECT_FALSE(odo().isEnabled());
    QTest::keyClick(elegir.lista, Qt::Key_Escape);
    EXPECT_TRUE(odo().isEnabled());
    EXPECT_FALSE(core::ventanas().existe(QStringLiteral("elegirprac5")));
    EXPECT_EQ(odo().odoeditado, exams::Dientes());

    odo().menupresta->trigger();
    auto& otra = consultations::ventanaselegirprac(5);
    otra.lista->asignarFila(1);
    otra.seleccionar_Click();
    EXPECT_TRUE(odo().isEnabled());
    EXPECT_EQ(odo().odoeditado.ranura(50).mid(30, 15), QStringLiteral(".AB1") + QString(11, u' '));
    EXPECT_EQ(odo().odoguardado, exams::Dientes());
    odo().menuborrar->trigger();
    EXPECT_EQ(odo().odoeditado, exams::Dientes());
}

INSTANTIATE_TEST_SUITE_P(Motores, Pintura, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
