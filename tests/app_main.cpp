// Test entry point for the tests of the window and its units: they build widgets, so they
// need a QApplication and no display, and they read the English texts, whatever language
// the machine that runs them speaks.
#include <QApplication>

#include <gtest/gtest.h>

#include "app/languages.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallTranslations(QLocale(QLocale::English));
    return RUN_ALL_TESTS();
}
