/*
 * Sets up the platform, the application and the fonts in that order, then runs one test object and
 * returns its result for main().
 */
#include "ui_test_main.h"

#include "shell/fonts.h"

#include <QApplication>
#include <QTest>

namespace mensora::testing {

int runUiTest(int argc, char* argv[], const std::function<std::unique_ptr<QObject>()>& makeTest, const char* screens)
{
    // Must come before the application, which picks its platform plugin when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", screens ? QByteArray("offscreen:configfile=") + screens : QByteArray("offscreen"));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    Fonts::install();
    // Made after the application, as its widgets need one.
    const std::unique_ptr<QObject> test = makeTest();
    return QTest::qExec(test.get(), argc, argv);
}

} // namespace mensora::testing
