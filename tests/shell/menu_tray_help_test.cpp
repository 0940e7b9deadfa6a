/*
 * Drives the main window through its menu actions, shortcut keys and tray signals, and checks what
 * follows: captions, ticks, answers, stored settings and the help text. Each test runs inside its
 * own SettingsSandbox, made by init() and dropped by cleanup(), and anything it seeds has to be
 * stored before its window is built. A message box or the help window holds up the call that opens
 * it, so a BoxCatcher or a zero timer is put in place before the trigger. A FakeTray is handed to
 * the window, and the test keeps a plain pointer to it to send its signals and read its state.
 */
#include "shell/help_form.h"
#include "shell/tray.h"
#include "window_fixture.h"
#include "ui_test_main.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace mensora;
using namespace mensora::testing;

namespace {

// Stands in for the desktop's notification area.
class FakeTray : public Tray {
public:
    // `available` is fixed for the tray's life. The tests below expect true to send Minimise to
    // the icon and false to send it to the taskbar.
    explicit FakeTray(bool available)
        : available_(available)
    {
    }
    // Whether the icon was still shown when the tray went: told to
    // `shownAtEnd`, since once the tray is gone it cannot be asked.
    ~FakeTray() override
    {
        // Null unless a test asks for the final state, and then nothing is written.
        if (shownAtEnd)
            *shownAtEnd = shown;
    }
    bool isAvailable() const override { return available_; }
    void showIcon() override { shown = true; }
    void hideIcon() override { shown = false; }
    // The outcome of the last showIcon() or hideIcon(), false until the first of them.
    bool shown = false;
    // Not owned. The bool it points to has to outlive the window that the tray is handed to.
    bool* shownAtEnd = nullptr;

private:
    bool available_;
};

void seedSettings(const QString& decimals)
{
    // Goes into the store that the sandbox has set up, as text, so "3" is stored and not the
    // number 3.
    QSettings().setValue("Decimal Number", decimals);
}

} // namespace

// The menu bar, the tray icon and the help window.
class MenuTrayHelpTest : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that it can be renewed between tests. Tests also ask it whether anything
    // was written and where its folder is.
    std::unique_ptr<SettingsSandbox> sandbox_;

    QAction* action(WindowFixture& ui, const char* name)
    {
        // Gives null for an unknown name, and the callers use the result unchecked, so `name` has
        // to be the object name of an existing action.
        return ui.window->findChild<QAction*>(QLatin1StringView(name));
    }
    QStringList checkedDecimalItems(WindowFixture& ui)
    {
        // A list rather than one number, so that no tick and several ticks both show up in a
        // comparison.
        QStringList checked;
        for (int count = 0; count <= 10; ++count) {
            // The text made for qPrintable lives until the end of the whole condition, so the
            // pointer stays valid during the search.
            if (action(ui, qPrintable(QStringLiteral("DP%1").arg(count)))->isChecked())
                checked << QStringLiteral("DP%1").arg(count);
        }
        return checked;
    }

private slots:
    void init() { sandbox_ = std::make_unique<SettingsSandbox>(); }
    void cleanup() { sandbox_.reset(); }

    void menuBarInItsOrder()
    {
        WindowFixture ui;
        // In the order they stand on the bar; the indices 2 and 3 used below rest on the caption
        // check that comes first.
        const QList<QAction*> items = ui.window->menuBar()->actions();
        QStringList captions;
        for (QAction* item : items)
            captions << item->text();
        QCOMPARE(captions, (QStringList{u"E&xit"_s, u"Minimise"_s, u"&Decimal Point"_s, u"U&nits"_s, u"&Working"_s, u"Help"_s}));
        QStringList decimalCaptions;
        for (QAction* item : items[2]->menu()->actions())
            decimalCaptions << item->text();
        // Compared to the letter, leading spaces included. The last item takes 0 as its
        // accelerator because 1 already belongs to the second item.
        QCOMPARE(decimalCaptions,
            (QStringList{u"  &No Decimal point"_s, u"  &1 decimal point"_s, u"  &2 decimal point"_s,
                u"  &3 decimal point"_s, u"  &4 decimal point"_s, u"  &5 decimal point"_s, u"  &6 decimal point"_s,
                u"  &7 decimal point"_s, u"  &8 decimal point"_s, u"  &9 decimal point"_s, u"1&0 decmial point"_s}));
        QStringList units;
        // Name, caption and tick are joined into one text per item, such as "UnitMM mm", so one
        // comparison covers all three and the order as well.
        for (QAction* item : items[3]->menu()->actions())
            units << item->objectName() + u' ' + item->text() + (item->isChecked() ? u" checked"_s : QString());
        QCOMPARE(items[3]->menu()->objectName(), u"Units1"_s);
        QCOMPARE(units, (QStringList{u"UnitNone &No unit checked"_s, u"UnitMM mm"_s, u"UnitCM cm"_s, u"UnitM m"_s,
                                     u"UnitKM km"_s, u"UnitIN in"_s, u"UnitFT ft"_s}));
    }

    void storedCountIsChecked_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("checked");
        // The null text means that nothing is seeded at all, which is not the same as storing an
        // empty text.
        QTest::newRow("nothing stored") << QString() << QStringList{u"DP0"_s};
        QTest::newRow("three") << "3" << QStringList{u"DP3"_s};
        QTest::newRow("ten") << "10" << QStringList{u"DP10"_s};
        // The menu stops at 10, so a stored 12 leaves every item without a tick.
        QTest::newRow("outside the menu") << "12" << QStringList{};
    }
    void storedCountIsChecked()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, checked);
        if (!stored.isEmpty())
            seedSettings(stored);
        WindowFixture ui;
        QCOMPARE(checkedDecimalItems(ui), checked);
        BoxCatcher boxes; // the empty entry is reported at each choice
        action(ui, "DP7")->trigger();
        QCOMPARE(checkedDecimalItems(ui), QStringList{u"DP7"_s});
        // Choosing the ticked item again has to leave it ticked, where a plain checkable action
        // would toggle itself off.
        action(ui, "DP7")->trigger();
        QCOMPARE(checkedDecimalItems(ui), QStringList{u"DP7"_s});
    }

    void choosingDecimalsRecalculatesThePageInFront_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("answerField");
        QTest::addColumn<QString>("answer");
        // With 5 as the entry and three decimals, the four rows expect 2 x pi x 5 = 31.416, pi x 5
        // x 5 = 78.540, 6 x 5 x 5 = 150.000 and 5 x 5 x 5 = 125.000.
        QTest::newRow("circle") << 0 << "CIRCInput1" << "CIRCAnswer" << "31.416";
        QTest::newRow("area") << 1 << "GOAinput1" << "GOAanswer" << "78.540";
        QTest::newRow("surface area") << 2 << "GOSAinput1" << "GOSAanswer" << "150.000";
        QTest::newRow("volume") << 3 << "GOVinput1" << "GOVanswer" << "125.000";
    }
    void choosingDecimalsRecalculatesThePageInFront()
    {
        QFETCH(int, page);
        QFETCH(QString, entry);
        QFETCH(QString, answerField);
        QFETCH(QString, answer);
        WindowFixture ui;
        ui.find<QTabWidget>("PageControl")->setCurrentIndex(page);
        QTest::keyClicks(ui.find(entry), u"5"_s);
        // Puts the focus on the answer first, so that finding it on the entry afterwards proves
        // that the choice moved it there.
        ui.find(answerField)->setFocus(Qt::MouseFocusReason);
        action(ui, "DP3")->trigger();
        QCOMPARE(ui.text(answerField), answer);
        QCOMPARE(ui.focusName(), entry);

        // The second half repeats the choice with an empty entry: one box appears, the focus
        // returns to the entry, and the answer stays as it was, for instance 31.416 and not 31.4.
        BoxCatcher boxes;
        ui.find<QLineEdit>(entry)->clear();
        action(ui, "DP1")->trigger();
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(ui.text(answerField), answer);
        QCOMPARE(ui.focusName(), entry);
    }

    // The error box ends the choice: the shape list keeps the focus, so
    // the page is not set up again and keeps its texts.
    void overflowEndsTheChoice()
    {
        WindowFixture ui;
        // Far beyond the largest double, about 1.8e308, so the calculation that the menu choice
        // starts overflows.
        QApplication::clipboard()->setText(QStringLiteral("1e400"));
        ui.find<QLineEdit>("CIRCInput1")->paste();
        ui.find("CIRCItem0")->setFocus(Qt::TabFocusReason);
        BoxCatcher boxes;
        action(ui, "DP4")->trigger();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Floating point overflow.")});
        QCOMPARE(ui.text("CIRCInput1"), QStringLiteral("1e400"));
        QCOMPARE(ui.text("name01"), QStringLiteral("Circumference of a Circle"));
        QCOMPARE(ui.focusName(), QStringLiteral("CIRCItem0"));
        // The new count is taken even though the calculation failed.
        QCOMPARE(checkedDecimalItems(ui), QStringList{u"DP4"_s});
        QCOMPARE(ui.window->calculator().decimals(), 4);
    }

    void onTheAboutPageOnlyTheCountChanges()
    {
        WindowFixture ui;
        QTest::keyClicks(ui.find("CIRCInput1"), u"5"_s);
        // Calculates while the count is still 0, so 2 x pi x 5 is shown as 31. It would read
        // 31.41593 if the later choice of five decimals recalculated it.
        QTest::keyClick(ui.window.get(), Qt::Key_U, Qt::AltModifier);
        // The fifth page has no calculation to repeat, so the choice must neither report an empty
        // entry nor touch the first page's answer.
        ui.find<QTabWidget>("PageControl")->setCurrentIndex(4);
        BoxCatcher boxes;
        action(ui, "DP5")->trigger();
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(ui.window->calculator().decimals(), 5);
        QCOMPARE(ui.text("CIRCAnswer"), QStringLiteral("31"));
        QCOMPARE(ui.focusName(), QStringLiteral("OxUrlLabel1"));
    }

    void altDOpensTheDecimalMenu()
    {
        WindowFixture ui;
        QMenu* menu = ui.window->findChild<QMenu*>(u"Defaults1"_s);
        // The key is sent from the event loop that QTRY_VERIFY runs while it waits. The window is
        // the timer's context, so nothing is sent once it is gone.
        QTimer::singleShot(0, ui.window.get(), [&] {
            QTest::keyClick(ui.window.get(), Qt::Key_D, Qt::AltModifier);
        });
        QTRY_VERIFY(menu->isVisible());
        menu->close();
    }

    void altXExits()
    {
        WindowFixture ui;
        // Ending is observed as a signal, which leaves the test process running.
        QSignalSpy ended(ui.window.get(), &MainForm::endRequested);
        QTest::keyClick(ui.window.get(), Qt::Key_X, Qt::AltModifier);
        QCOMPARE(ended.count(), 1);
        QVERIFY(sandbox_->written());
    }

    void exitStoresTheSettingsAndEnds()
    {
        WindowFixture ui;
        QSignalSpy ended(ui.window.get(), &MainForm::endRequested);
        BoxCatcher boxes;
        action(ui, "DP3")->trigger();
        // Moved away from the default place, so that the position read back can only come from the
        // store.
        ui.window->move(200, 150);
        action(ui, "Exit1")->trigger();
        QCOMPARE(ended.count(), 1);
        QSettings store;
        QCOMPARE(store.value("Decimal Number").toString(), QStringLiteral("3"));
        // Compared with where the window really stands and not with 200, since the platform may
        // place it a little differently.
        QCOMPARE(store.value("Left").toString(), QString::number(ui.window->x()));
        QCOMPARE(store.value("Top").toString(), QString::number(ui.window->y()));

        // The next start picks them up.
        WindowFixture next;
        QCOMPARE(checkedDecimalItems(next), QStringList{u"DP3"_s});
        QCOMPARE(next.window->pos(), ui.window->pos());
    }

    void exitThatCannotWriteSaysSoAndStaysOpen()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps the settings in the registry, which no file in the way can block");
#endif
        // A settings folder that cannot be made, whoever runs the test.
        QFile blocker(sandbox_->path() + QStringLiteral("/blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The settings folder now lies on a plain file, so no directory can be made there and the
        // write has to fail.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker.fileName());

        WindowFixture ui;
        QSignalSpy ended(ui.window.get(), &MainForm::endRequested);
        BoxCatcher boxes;
        action(ui, "Exit1")->trigger();
        QCOMPARE(ended.count(), 0);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].caption, QStringLiteral("Mensora v1.0"));
        QCOMPARE(boxes.boxes[0].icon, QMessageBox::Critical);
        // Only the full stop is checked here, not the wording.
        QVERIFY(boxes.boxes[0].text.endsWith(u'.'));
        QVERIFY(ui.window->isVisible());

        // With the path put back, the same window has to be able to exit: a failed attempt must
        // not leave it stuck.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, sandbox_->path());
        action(ui, "Exit1")->trigger();
        QCOMPARE(ended.count(), 1);
    }

    void closeBoxWritesNothing()
    {
        WindowFixture ui;
        BoxCatcher boxes;
        // Changes the count first, so that there is something unsaved which closing could have
        // written.
        action(ui, "DP4")->trigger();
        ui.window->close();
        QVERIFY(!sandbox_->written());
    }

    void minimiseHidesIntoTheTrayAndComesBack()
    {
        auto* tray = new FakeTray(true);
        WindowFixture ui(Settings::read(), tray);
        action(ui, "Minimise1")->trigger();
        QVERIFY(tray->shown);
        QVERIFY(!ui.window->isVisible());

        emit tray->restoreRequested();
        QVERIFY(ui.window->isVisible());
        QVERIFY(!ui.window->isMinimized());
        QVERIFY(!tray->shown);

        // The second way in: the window is minimised directly and not through the menu action. The
        // change of state may arrive later, hence the waiting checks.
        ui.window->showMinimized();
        QTRY_VERIFY(tray->shown);
        QVERIFY(!ui.window->isVisible());
        emit tray->restoreRequested();
        QTRY_VERIFY(!ui.window->isMinimized());
        QVERIFY(ui.window->isVisible());
    }

    void withoutATrayMinimiseGoesToTheTaskbar()
    {
        auto* tray = new FakeTray(false);
        WindowFixture ui(Settings::read(), tray);
        action(ui, "Minimise1")->trigger();
        QVERIFY(!tray->shown);
        QVERIFY(ui.window->isVisible());
        QVERIFY(ui.window->isMinimized());
    }

    void trayCloseEndsWithoutWriting()
    {
        auto* tray = new FakeTray(true);
        WindowFixture ui(Settings::read(), tray);
        QSignalSpy ended(ui.window.get(), &MainForm::endRequested);
        action(ui, "Minimise1")->trigger();
        emit tray->closeRequested();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!sandbox_->written());
    }

    void closingTheWindowRemovesTheIcon()
    {
        auto* tray = new FakeTray(true);
        // Starts as true, so the check at the end also fails if the tray is never destroyed.
        bool shownAtEnd = true;
        tray->shownAtEnd = &shownAtEnd;
        {
            // The inner block ends the window, and the tray with it, before the result is read.
            WindowFixture ui(Settings::read(), tray);
            action(ui, "Minimise1")->trigger();
            QVERIFY(tray->shown);
        }
        QVERIFY(!shownAtEnd);
    }

    void helpOpensModallyOverTheWindow()
    {
        WindowFixture ui;
        ui.window->move(150, 120);
        HelpForm* help = ui.window->helpForm();
        QVERIFY(!help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Mensora Help"));
        QCOMPARE(help->size(), QSize(542, 499));
        QVERIFY(!(help->windowFlags() & Qt::WindowCloseButtonHint));

        // Findings are collected as texts and compared after the help has closed. A failing
        // QCOMPARE inside the lambda would return from the lambda alone and leave the help open.
        QStringList seen;
        // Has to be queued before the trigger, which does not return until the help is closed. The
        // click on OKButton at the end is what lets it return.
        QTimer::singleShot(0, help, [&] {
            seen << QString::number(help->isModal()) << QString::number(help->pos() == ui.window->pos())
                 << help->focusWidget()->objectName();
            QTest::keyClick(help, Qt::Key_Escape);
            seen << QString::number(help->isVisible());
            auto* text = help->findChild<QTextEdit*>(u"Memo2"_s);
            QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
            seen << help->focusWidget()->objectName();
            QTest::keyClicks(text, u"x"_s);
            // The second line, as the first is empty. It must be unchanged although an x was
            // typed.
            seen << text->toPlainText().section(u'\n', 1, 1);
            QTest::mouseClick(help->findChild<QPushButton*>(u"OKButton"_s), Qt::LeftButton);
        });
        action(ui, "Help1")->trigger();
        // In order: modal, placed at the window's position, focus on OKButton, still open after
        // Escape, focus still there after a click on the text, and the text unchanged by typing.
        QCOMPARE(seen,
            (QStringList{
                u"1"_s, u"1"_s, u"OKButton"_s, u"1"_s, u"OKButton"_s, u"There are Four sections to choose from;"_s}));
        QVERIFY(!help->isVisible());
    }

    void f1OpensTheHelp()
    {
        WindowFixture ui;
        HelpForm* help = ui.window->helpForm();
        bool shown = false;
        // Without accept() the help would stay open and the key click below would not return.
        QTimer::singleShot(0, help, [&] {
            shown = help->isVisible() && help->isModal();
            help->accept();
        });
        QTest::keyClick(ui.window.get(), Qt::Key_F1);
        QVERIFY(shown);
    }

    void helpTextWordForWord()
    {
        WindowFixture ui;
        HelpForm* help = ui.window->helpForm();
        // Built the first time it is shown, not at start.
        QVERIFY(!help->findChild<QTextEdit*>(u"Memo2"_s));
        QString text;
        // The text is copied out while the help is open, because its text field is not there until
        // the first showing.
        QTimer::singleShot(0, help, [&] {
            text = help->findChild<QTextEdit*>(u"Memo2"_s)->toPlainText();
            help->accept();
        });
        action(ui, "Help1")->trigger();
        QCOMPARE(text.split(u'\n'),
            (QStringList{u""_s, u"There are Four sections to choose from;"_s,
                u"Circle, Area, Surface Area and Volume."_s, u""_s,
                u"For the calculations used in this program \"Pi\" has"_s, u"been rounded off to 10 decimal places."_s,
                u""_s, u"Don't forget, this is only to be used as a leaning guide,"_s,
                u"not to be used solely for homework maths, so no cheating."_s, u""_s,
                u"Please NOTE, I am NOT a maths teacher,"_s, u"so I will be pleased for any feedback if and"_s,
                u"when errors are found..."_s}));
    }
};

// The window stands where it is put: on a desktop screen of 1920 x 1080,
// not the offscreen default of 800 x 800, which the default place overhangs.
MENSORA_UI_TEST_MAIN_ON_SCREENS(MenuTrayHelpTest, MENSORA_TEST_SCREENS "/desktop.json")
#include "menu_tray_help_test.moc"
