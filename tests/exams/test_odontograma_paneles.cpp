#include "entorno_odontograma.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>

namespace prueba {
namespace {

using Paneles = Odontograma;

QColor fondo(int cara) {
    return Odontograma::odo().lado2[static_cast<std::size_t>(cara)]->palette().color(QPalette::Base);
}

void mover(int x, int y) {
    Odontograma::odo().odonto_MouseMove(0, 0, x, y);
}

TEST_P(Paneles, CarasDelDienteBajoElPuntero) {
    EXPECT_TRUE(odo().fra2->isHidden());
    EXPECT_TRUE(odo().frahctra->isHidden());
    odo().dientesel = 55;
    odo().carasel = 1;
    odo().pasarcodtrat(QStringLiteral(".0101"));
    odo().carasel = 3;
    odo().pasarcodtrat(QStringLiteral("ab"));
    mover(128 + 12, 65 + 12); // tooth 55, face 3
    EXPECT_EQ(odo().dientecursor, 55);
    EXPECT_FALSE(odo().fra2->isHidden());
    EXPECT_TRUE(odo().frahctra->isHidden());
    EXPECT_EQ(odo().labfra2->text(), QStringLiteral("Diente 55"));
    const QString textos[] = {{}, QStringLiteral(".0101"), {}, QStringLiteral("AB"), {}, {}};
    for (int cara = 1; cara <= 5; ++cara) {
        EXPECT_EQ(odo().lado2[static_cast<std::size_t>(cara)]->text(), textos[cara]) << cara;
        EXPECT_EQ(fondo(cara), cara == 3 ? QColor(192, 192, 255) : QColor(255, 255, 192)) << cara;
    }
    EXPECT_EQ(odo().fra2->pos(), odo().odonto->pos() + QPoint(140 + 20, 65 - 80));
    EXPECT_EQ(odo().odonto->cursor().shape(), Qt::UpArrowCursor);
    mover(128 + 2, 65 + 12); // face 2
    EXPECT_EQ(fondo(2), QColor(192, 192, 255));
    EXPECT_EQ(fondo(3), QColor(255, 255, 192));
    mover(128 + 6, 65 + 6); // a line of the box: no face lit
    for (int cara = 1; cara <= 5; ++cara)
        EXPECT_EQ(fondo(cara), QColor(255, 255, 192)) << cara;

    mover(2, 2); // the margin
    EXPECT_EQ(odo().dientecursor, 0);
    EXPECT_TRUE(odo().fra2->isHidden());
    EXPECT_TRUE(odo().frahctra->isHidden());
    EXPECT_EQ(odo().labfra2->text(), QString());
    EXPECT_EQ(odo().odonto->cursor().shape(), Qt::ArrowCursor);
}

TEST_P(Paneles, PracticasRegistradasDentroDeLaVentana) {
    const QString larga =
        QStringLiteral("01/01/2025  (.0101) ") + QString(80, u'x') + QStringLiteral(" en Cara V");
    odo().hcdiente.agregar(28, larga);
    odo().hcdiente.agregar(28, larga);
    odo().hcdiente.agregar(18, larga);
    odo().hcdiente.agregar(11, QStringLiteral("corta"));
    const int ventana = odo().width();

    mover(620, 30); // tooth 28, at the right edge
    ASSERT_FALSE(odo().frahctra->isHidden());
    EXPECT_EQ(odo().hcdi->text(), QStringLiteral("Prestaciones registradas para el Diente 28"));
    EXPECT_EQ(odo().hctra->text(), larga + u'\n' + larga);
    EXPECT_EQ(odo().hcdi->width(), odo().hctra->width());
    EXPECT_EQ(odo().frahctra->width(), odo().hctra->width());
    EXPECT_EQ(odo().frahctra->height(), odo().hctra->height() + 16);
    EXPECT_EQ(odo().frahctra->geometry().right() + 1, ventana - 10);
    EXPECT_EQ(odo().frahctra->y(), odo().odonto->y() + 15 + 23 + 13);

    mover(10, 30); // tooth 18, at the left edge
    EXPECT_EQ(odo().frahctra->x(), 4);

    mover(300, 30); // tooth 11: centred on the pointer
    const int w = odo().hctra->width();
    EXPECT_EQ(odo().frahctra->x(), qRound((odo().odonto->x() * 15 + 300 * 15 - w * 15 / 2.0) / 15.0));

    mover(340, 30); // tooth 21: nothing registered
    EXPECT_TRUE(odo().frahctra->isHidden());
    odo().mostrarhcdi->setChecked(false);
    mover(300, 30);
    EXPECT_TRUE(odo().frahctra->isHidden());
    EXPECT_FALSE(odo().fra2->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Motores, Paneles, ::testing::ValuesIn(motoresDePrueba()), nombreMotor);

} // namespace
} // namespace prueba
