#include "shell/help_form.h"
#include "window_fixture.h"
#include "ui_test_main.h"

#include <QAction>

using namespace mensora;
using namespace mensora::testing;

// Where the main window appears, on three offscreen screens side by side:
// "small" 1093 x 614 at 0, 0 (1366 x 768 at 125 %), "large" 1920 x 1080 at
// 1093, 0 and "tiny" 780 x 439 at 3013, 0 (1366 x 768 at 175 %), which the
// window cannot fit. The offscreen platform makes any of them the primary.
class WindowPlaceTest : public QObject {
    Q_OBJECT

private:
    QSize frame_;

    static QPoint frameCorner(const MainForm& window) { return window.frameGeometry().topLeft(); }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 3);
        SettingsSandbox sandbox;
        WindowFixture ui;
        frame_ = ui.window->frameGeometry().size();
        QVERIFY(frame_.width() > 543 && frame_.height() > 480);
    }

    void storedPlaceStaysOnScreen_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("shown"); // null: inside the primary screen
        const int w = frame_.width();
        const int h = frame_.height();
        QTest::newRow("default place, moved up into the small screen") << QPoint(341, 136) << QPoint(341, 614 - h);
        QTest::newRow("whole on the large screen") << QPoint(1500, 300) << QPoint(1500, 300);
        QTest::newRow("across two screens, every part on one") << QPoint(800, 50) << QPoint(800, 50);
        QTest::newRow("outside every screen: into the primary") << QPoint(5000, 3000) << QPoint();
        QTest::newRow("above and left of every screen") << QPoint(-3000, -3000) << QPoint();
        QTest::newRow("partly left of the primary") << QPoint(-200, 50) << QPoint(0, 50);
        QTest::newRow("partly below the large screen") << QPoint(1500, 900) << QPoint(1500, 1080 - h);
        QTest::newRow("partly on the tiny screen, mostly on the large")
            << QPoint(2700, 100) << QPoint(1093 + 1920 - w, 100);
        QTest::newRow("on the tiny screen, too small for it: its top-left") << QPoint(3100, 50) << QPoint(3013, 0);
    }
    void storedPlaceStaysOnScreen()
    {
        QFETCH(QPoint, stored);
        QFETCH(QPoint, shown);
        SettingsSandbox sandbox;
        WindowFixture ui({0, stored.x(), stored.y()});
        QCOMPARE(ui.window->frameGeometry().size(), frame_);
        if (!shown.isNull()) {
            QTRY_COMPARE(frameCorner(*ui.window), shown);
            return;
        }
        const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
        if (primary.height() < frame_.height())
            QTRY_COMPARE(frameCorner(*ui.window), primary.topLeft());
        else
            QTRY_VERIFY(primary.contains(ui.window->frameGeometry()));
    }

    // The frame's corner is stored and placed, so Exit and a new start
    // leave the window where it was, round after round.
    void exitAndRestartKeepThePlace()
    {
        SettingsSandbox sandbox;
        QSettings().setValue(QStringLiteral("Left"), QStringLiteral("1300"));
        QSettings().setValue(QStringLiteral("Top"), QStringLiteral("200"));
        for (int round = 0; round < 5; ++round) {
            WindowFixture ui;
            QTRY_COMPARE(frameCorner(*ui.window), QPoint(1300, 200));
            ui.window->findChild<QAction*>(QStringLiteral("Exit1"))->trigger();
            QCOMPARE(Settings::read().left, 1300);
            QCOMPARE(Settings::read().top, 200);
        }
    }

    // Exit stores where the window is, after the user moved it.
    void exitStoresWhereTheWindowIs()
    {
        SettingsSandbox sandbox;
        WindowFixture ui({0, 1200, 100});
        ui.window->move(1400, 250);
        QTRY_COMPARE(frameCorner(*ui.window), QPoint(1400, 250));
        ui.window->findChild<QAction*>(QStringLiteral("Exit1"))->trigger();
        QCOMPARE(Settings::read().left, 1400);
        QCOMPARE(Settings::read().top, 250);
    }

    // The help window's frame corner at the main window's, each time.
    void helpOpensAtTheMainWindowsCorner()
    {
        SettingsSandbox sandbox;
        WindowFixture ui({0, 1200, 100});
        HelpForm* help = ui.window->helpForm();
        for (const QPoint place : {QPoint(1200, 100), QPoint(1500, 300)}) {
            ui.window->move(place);
            QTRY_COMPARE(frameCorner(*ui.window), place);
            QPoint shownAt;
            QTimer::singleShot(0, help, [&] {
                shownAt = help->frameGeometry().topLeft();
                help->accept();
            });
            ui.window->findChild<QAction*>(QStringLiteral("Help1"))->trigger();
            QCOMPARE(shownAt, place);
        }
    }
};

MENSORA_UI_TEST_MAIN_ON_SCREENS(WindowPlaceTest, MENSORA_TEST_SCREENS "/three_screens.json")
#include "window_place_test.moc"
