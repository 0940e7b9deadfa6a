#include "shell/help_form.h"
#include "shell/window_place.h"
#include "shell/working_form.h"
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

    void besideTheMainWindow_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("placed");
        const QRect wide(0, 0, 1920, 1080);
        QTest::newRow("room on the right") << QRect(100, 100, 560, 520) << wide << QRect(668, 100, 480, 520);
        QTest::newRow("more room on the left") << QRect(1300, 100, 560, 520) << wide << QRect(812, 100, 480, 520);
        // 1280 pixels wide, the main window where it first starts: the side
        // with more room is narrower than the window, which narrows to it.
        QTest::newRow("1280 wide: narrowed to the room")
            << QRect(341, 136, 560, 520) << QRect(0, 0, 1280, 800) << QRect(909, 136, 371, 520);
        QTest::newRow("no room either side: narrowest, at the edge")
            << QRect(150, 50, 500, 500) << QRect(0, 0, 800, 600) << QRect(500, 50, 300, 520);
        QTest::newRow("low screen: as tall as its area")
            << QRect(3013, 0, 560, 439) << QRect(3013, 0, 780, 439) << QRect(3493, 0, 300, 439);
        QTest::newRow("main window low on the screen: moved up")
            << QRect(100, 700, 560, 300) << QRect(0, 0, 1920, 1080) << QRect(668, 560, 480, 520);
    }
    // The Working window beside the main window, 480 x 520 where there is
    // room and no narrower than 300.
    void besideTheMainWindow()
    {
        QFETCH(QRect, main);
        QFETCH(QRect, area);
        QFETCH(QRect, placed);
        QCOMPARE(placeBeside(main, QSize(480, 520), QSize(300, 200), area, 8), placed);
    }

    void workingOpensBesideTheMainWindow_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<bool>("onTheRight");
        QTest::newRow("small screen: the left has more room") << QPoint(341, 136) << false;
        QTest::newRow("large screen, room on the right") << QPoint(1500, 300) << true;
        QTest::newRow("large screen, at its right edge") << QPoint(2400, 100) << false;
    }
    // On the main window's screen, on the side with more room, covering
    // none of it where there is room and no more than its narrowest width
    // needs where there is not.
    void workingOpensBesideTheMainWindow()
    {
        QFETCH(QPoint, stored);
        QFETCH(bool, onTheRight);
        SettingsSandbox sandbox;
        WindowFixture ui({0, stored.x(), stored.y()});
        QTRY_VERIFY(ui.window->workingForm());
        WorkingForm* working = ui.window->workingForm();
        const QRect main = ui.window->frameGeometry();
        const QRect area = QGuiApplication::screenAt(main.center())->availableGeometry();
        ui.window->findChild<QAction*>(QStringLiteral("Working1"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(working));
        const QRect placed = working->frameGeometry();
        QVERIFY2(area.contains(placed), qPrintable(QStringLiteral("%1 %2").arg(placed.x()).arg(placed.width())));
        QCOMPARE(placed.center().x() > main.center().x(), onTheRight);
        const int room = onTheRight ? area.right() - main.right() : main.left() - area.left();
        const int covered = placed.intersected(main).width();
        if (room >= 480 + 8)
            QCOMPARE(covered, 0);
        else
            QVERIFY(covered <= std::max(0, working->minimumSizeHint().width() - room + 8));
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
