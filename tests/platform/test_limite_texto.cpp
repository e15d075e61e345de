#include "platform/controles/limite_texto.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(LimiteVariasLineas, CortaLoTecleadoYLoPegadoPeroNoElTextoPuestoPorCodigo) {
    QPlainTextEdit caja;
    platform::controles::limitarTexto(&caja, 5);
    caja.setPlainText(QStringLiteral("123456789"));
    EXPECT_EQ(caja.toPlainText(), QStringLiteral("123456789")) << "a stored value stays whole";

    caja.setPlainText(QStringLiteral("ab"));
    caja.moveCursor(QTextCursor::End);
    QTest::keyClicks(&caja, QStringLiteral("cdefg"));
    EXPECT_EQ(caja.toPlainText(), QStringLiteral("abcde"));

    caja.setPlainText(QStringLiteral("ab"));
    caja.moveCursor(QTextCursor::Start);
    QApplication::clipboard()->setText(QStringLiteral("XYZW"));
    caja.paste();
    EXPECT_EQ(caja.toPlainText(), QStringLiteral("XYZab")) << "the paste is cut where it went in";

    caja.setPlainText(QStringLiteral("1234567"));
    caja.moveCursor(QTextCursor::End);
    QTest::keyClick(&caja, Qt::Key_Backspace);
    QTest::keyClicks(&caja, QStringLiteral("x"));
    EXPECT_EQ(caja.toPlainText(), QStringLiteral("123456")) << "a longer text only shrinks";

    platform::controles::limitarTexto(&caja, 0);
    QTest::keyClicks(&caja, QStringLiteral("xy"));
    EXPECT_EQ(caja.toPlainText(), QStringLiteral("123456xy"));
}

} // namespace
