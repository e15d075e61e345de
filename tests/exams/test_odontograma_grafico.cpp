#include "exams/odontograma_dientes.h"
#include "exams/odontograma_grafico.h"

#include <QImage>
#include <gtest/gtest.h>

namespace prueba {
namespace {

namespace grafico = exams::odontografico;

const QRgb kNegro = qRgb(0, 0, 0);
const QRgb kBlanco = qRgb(255, 255, 255);

struct Punto {
    int dx, dy, cara;
};

TEST(ChartFaces, FaceRuleOnTooth18) {
    const Punto puntos[] = {{10, 2, 1},  {2, 2, 0},   {6, 10, 0}, {7, 10, 3},  {5, 10, 2},
                            {18, 10, 4}, {10, 21, 5}, {0, 0, 0},  {23, 23, 0}, {0, 1, 2},
                            {1, 0, 1},   {23, 1, 4},  {1, 23, 5}, {16, 16, 3}, {17, 16, 0}};
    for (const Punto& p : puntos)
        EXPECT_EQ(grafico::buscarcara(8 + p.dx, 15 + p.dy, 8, 15), p.cara) << p.dx << "," << p.dy;
}

TEST(ChartFaces, FacesHaveTheirPixelCounts) {
    int cuenta[6] = {};
    for (int dy = 0; dy < 24; ++dy)
        for (int dx = 0; dx < 24; ++dx)
            ++cuenta[grafico::buscarcara(dx, dy, 0, 0)];
    EXPECT_EQ(cuenta[0], 68);
    for (int cara : {1, 2, 4, 5})
        EXPECT_EQ(cuenta[cara], 102) << cara;
    EXPECT_EQ(cuenta[3], 100);
}

TEST(ChartFaces, BoxesOfTheTable) {
    for (int ranura = 1; ranura <= 52; ++ranura) {
        const grafico::Caja c = grafico::cajaDeRanura(ranura);
        const grafico::Caja hallada = grafico::buscardiente(c.izquierda + 23, c.arriba + 23);
        EXPECT_EQ(hallada.diente, exams::dienteranura(ranura));
        EXPECT_EQ(grafico::buscardiente(c.izquierda - 1, c.arriba).diente, 0) << ranura;
        EXPECT_EQ(grafico::buscardiente(c.izquierda, c.arriba + 24).diente, 0) << ranura;
    }
    EXPECT_EQ(grafico::cajaDeRanura(16).izquierda, 607);
    EXPECT_EQ(grafico::cajaDeRanura(52).izquierda, 607);
    EXPECT_EQ(grafico::cajaDeRanura(17).izquierda, 128);
    EXPECT_EQ(grafico::cajaDeRanura(36).arriba, 124);
    for (int y = 16; y <= 37; ++y) {
        const grafico::Caja c = grafico::buscardiente(607, y);
        EXPECT_EQ(c.diente, 28);
        EXPECT_EQ(grafico::buscarcara(607, y, c.izquierda, c.arriba), 2) << y;
    }
    for (int y = 0; y < 211; ++y)
        EXPECT_EQ(grafico::buscardiente(631, y).diente, 0) << y;
    EXPECT_EQ(grafico::arribaDeFila(44), 174);
    EXPECT_EQ(grafico::arribaDeFila(73), 124);
    EXPECT_EQ(grafico::arribaDeFila(9), 0);
}

TEST(ChartFaces, RoundsHalvesToEven) {
    EXPECT_EQ(grafico::redondear(10.5), 10);
    EXPECT_EQ(grafico::redondear(11.5), 12);
    EXPECT_EQ(grafico::redondear(11.4), 11);
}

TEST(BlankChart, BoxesLinesAndNumbers) {
    const QImage blanco = grafico::enBlanco();
    ASSERT_EQ(blanco.size(), QSize(639, 211));
    for (int ranura = 1; ranura <= 52; ++ranura) {
        const grafico::Caja c = grafico::cajaDeRanura(ranura);
        for (int dy = -2; dy < 26; ++dy)
            for (int dx = -2; dx < 26; ++dx) {
                const bool interior = dx >= 0 && dx < 24 && dy >= 0 && dy < 24;
                const bool negro = !interior || grafico::buscarcara(dx, dy, 0, 0) == 0;
                ASSERT_EQ(blanco.pixel(c.izquierda + dx, c.arriba + dy), negro ? kNegro : kBlanco)
                    << ranura << " " << dx << "," << dy;
            }
        // Its number, one blank row under the border, no lower than 7 pixels.
        int negros = 0;
        for (int y = c.arriba + 27; y < c.arriba + 34; ++y)
            for (int x = c.izquierda - 2; x < c.izquierda + 26; ++x)
                negros += blanco.pixel(x, y) == kNegro;
        EXPECT_GT(negros, 10) << ranura;
        for (int x = c.izquierda - 2; x < c.izquierda + 26; ++x) {
            EXPECT_EQ(blanco.pixel(x, c.arriba + 26), kBlanco);
            EXPECT_EQ(blanco.pixel(x, c.arriba + 34), kBlanco);
        }
    }
    for (int y = 13; y <= 199; ++y)
        EXPECT_EQ(blanco.pixel(319, y), kNegro) << y;
    EXPECT_EQ(blanco.pixel(319, 12), kBlanco);
    EXPECT_EQ(blanco.pixel(319, 200), kBlanco);
    for (int x = 126; x <= 513; ++x)
        EXPECT_EQ(blanco.pixel(x, 107), kNegro) << x;
    EXPECT_EQ(blanco.pixel(125, 107), kBlanco);
    EXPECT_EQ(blanco.pixel(514, 107), kBlanco);
}

TEST(StencilSheet, CellsWhereTheToolsTakeThem) {
    const QImage hoja = grafico::hojaTodas();
    ASSERT_EQ(hoja.size(), QSize(129, 41));
    const QImage limpia = hoja.copy(grafico::celda(grafico::Celda::Limpia));
    EXPECT_EQ(limpia, grafico::enBlanco().copy(6, 13, 28, 28).convertToFormat(limpia.format()));
    const QImage blanca = hoja.copy(grafico::celda(grafico::Celda::Blanca));
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 28; ++x)
            ASSERT_EQ(blanca.pixel(x, y), kBlanco);
    // Every icon cell draws something, and no two are alike.
    using grafico::Celda;
    const Celda iconos[] = {Celda::Conducto, Celda::Bracket, Celda::Regalo,  Celda::Bandas,
                            Celda::Silueta,  Celda::Anillo,  Celda::Bisturi, Celda::Implante};
    for (Celda a : iconos) {
        const QRect r = grafico::celda(a);
        EXPECT_EQ(r.size(), QSize(28, 12));
        EXPECT_TRUE(QRect(0, 0, 129, 41).contains(r));
        int marcados = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                marcados += hoja.pixel(x, y) != kBlanco;
        EXPECT_GT(marcados, 10);
        for (Celda b : iconos)
            if (a != b) {
                EXPECT_FALSE(r.intersects(grafico::celda(b)));
                EXPECT_NE(hoja.copy(r), hoja.copy(grafico::celda(b)));
            }
    }
}

TEST(Pen, RoundDotsOfTheWidthAndLines) {
    QImage imagen(20, 20, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    grafico::Lienzo lienzo(imagen);
    lienzo.color = QColor(0, 0, 255);
    lienzo.ancho = 4;
    lienzo.punto(10, 10);
    int azules = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (imagen.pixel(x, y) == qRgb(0, 0, 255)) {
                ++azules;
                EXPECT_TRUE(x >= 8 && x <= 11 && y >= 8 && y <= 11);
            }
    EXPECT_EQ(azules, 12);
    EXPECT_EQ(imagen.pixel(8, 8), kBlanco);
    lienzo.ancho = 1;
    lienzo.linea(0, 0, 5, 0);
    for (int x = 0; x <= 5; ++x)
        EXPECT_EQ(imagen.pixel(x, 0), qRgb(0, 0, 255));
    EXPECT_EQ(imagen.pixel(6, 0), kBlanco);
}

TEST(Tools, EveryButtonHasItsOwnIcon) {
    for (int a = 1; a <= 17; ++a)
        for (int b = a + 1; b <= 17; ++b)
            EXPECT_NE(grafico::iconoHerramienta(a), grafico::iconoHerramienta(b)) << a << " " << b;
}

} // namespace
} // namespace prueba
