#include "platform/controles/limite_texto.h"

#include <QApplication>
#include <QClipboard>
#include <QIntValidator>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using platform::controles::limitarTexto;
using platform::controles::limiteTexto;

namespace {

void pegar(QLineEdit& caja, const QString& texto) {
    QApplication::clipboard()->setText(texto);
    caja.paste();
}

TEST(LimiteTexto, TecleoYPegadoSeDetienenEnElLimite) {
    QLineEdit caja;
    limitarTexto(&caja, 5);
    QTest::keyClicks(&caja, QStringLiteral("abcdefg"));
    EXPECT_EQ(caja.text(), QStringLiteral("abcde"));

    caja.clear();
    QTest::keyClicks(&caja, QStringLiteral("ab"));
    caja.setCursorPosition(1);
    pegar(caja, QStringLiteral("XYZW"));
    EXPECT_EQ(caja.text(), QStringLiteral("aXYZb")); // the paste is cut where it was put
    EXPECT_EQ(caja.cursorPosition(), 4);

    caja.selectAll();
    pegar(caja, QStringLiteral("123456789"));
    EXPECT_EQ(caja.text(), QStringLiteral("12345"));
}

TEST(LimiteTexto, TextoPuestoPorCodigoQuedaEnteroYNoCrece) {
    QLineEdit caja;
    limitarTexto(&caja, 8);
    caja.setText(QStringLiteral("12345,678"));
    EXPECT_EQ(caja.text(), QStringLiteral("12345,678"));
    caja.insert(QStringLiteral("9"));
    EXPECT_EQ(caja.text(), QStringLiteral("12345,678")); // a full box refuses a key

    QSignalSpy cambios(&caja, &QLineEdit::textChanged);
    QTest::keyClick(&caja, Qt::Key_9);
    EXPECT_EQ(cambios.count(), 0); // a refused key changes nothing
    QTest::keyClick(&caja, Qt::Key_Backspace);
    EXPECT_EQ(caja.text(), QStringLiteral("12345,67"));
    caja.setCursorPosition(0);
    caja.setSelection(0, 2);
    QTest::keyClicks(&caja, QStringLiteral("x"));
    EXPECT_EQ(caja.text(), QStringLiteral("x345,67"));
    QTest::keyClicks(&caja, QStringLiteral("yz"));
    EXPECT_EQ(caja.text(), QStringLiteral("xy345,67"));
}

TEST(LimiteTexto, ComponeConElValidadorDeLaCaja) {
    QLineEdit caja;
    caja.setValidator(new QIntValidator(0, 999999, &caja));
    limitarTexto(&caja, 3);
    QTest::keyClicks(&caja, QStringLiteral("1a2b34"));
    EXPECT_EQ(caja.text(), QStringLiteral("123"));
    EXPECT_EQ(limiteTexto(&caja), 3);

    limitarTexto(&caja, 4); // a new limit replaces the old one, the box's own stays
    QTest::keyClicks(&caja, QStringLiteral("x45"));
    EXPECT_EQ(caja.text(), QStringLiteral("1234"));
    EXPECT_EQ(limiteTexto(&caja), 4);

    limitarTexto(&caja, 0);
    EXPECT_EQ(limiteTexto(&caja), 0);
    QTest::keyClicks(&caja, QStringLiteral("5y6"));
    EXPECT_EQ(caja.text(), QStringLiteral("123456"));
    ASSERT_NE(dynamic_cast<const QIntValidator*>(caja.validator()), nullptr);
}

} // namespace
