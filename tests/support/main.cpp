#include "platform/dialogos.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

// Every test program runs offscreen, in the es_AR locale, so that formats do not depend on the machine,
// and with scripted dialogs, so that no dialog ever waits for a user.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LC_ALL", "es_AR.UTF-8", 1);
    std::setlocale(LC_ALL, "es_AR.UTF-8");
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    QApplication app(argc, argv);
    platform::dialogos::usarGuion();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
