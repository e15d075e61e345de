#include "platform/dialogos.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

// The desktop tests run on real X11: the display the test command started (Xvfb with a window
// manager) names itself in ORBELIA_ESCRITORIO. Without it they run offscreen and each test fails
// saying so, rather than looking at a desktop that is not there.
int main(int argc, char** argv) {
    const char* pantalla = std::getenv("ORBELIA_ESCRITORIO");
    if (pantalla && *pantalla) {
        setenv("DISPLAY", pantalla, 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    setenv("LC_ALL", "es_AR.UTF-8", 1);
    std::setlocale(LC_ALL, "es_AR.UTF-8");
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    QApplication app(argc, argv);
    platform::dialogos::usarGuion();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
