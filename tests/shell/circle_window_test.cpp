/*
 * Drives the main window through its first page with key, mouse, clipboard and input-method
 * events, and compares what the widgets show with fixed texts and, in places, with the calculator
 * model behind them. Widgets are found by object name, so a renamed widget breaks the lookups
 * here. Text reaches the entry by typing, by an input method or by paste, and each way has tests
 * of its own because the rules differ. With the keyboard a choice of shape works in two steps, the
 * check mark at once and the set-up when the focus leaves the list, and several tests look between
 * the two. The tests count on a fresh window with Circumference chosen and the entry empty.
 */
#include "shell/working_form.h"
#include "window_fixture.h"
#include "ui_test_main.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace mensora;
using namespace mensora::testing;

// The main window with the circle page, driven by real key and mouse events.
class CircleWindowTest : public PageWindowTest {
    Q_OBJECT

public:
    // The tests expect page 0, the circle page, in front when they begin.
    CircleWindowTest()
        : PageWindowTest(0)
    {
    }

private:
    // Looked up at each call rather than kept, so that no pointer outlives a window that ui_ has
    // let go.
    QLineEdit* entry() const { return ui_->find<QLineEdit>("CIRCInput1"); }
    // Sends a press and a release for each character, so each passes the key filter by itself;
    // setText() would go round it.
    void typeInto(QWidget* widget, const QString& keys) { QTest::keyClicks(widget, keys); }
    // Index 0 is Circumference and 1 is Diameter. A left click chooses the shape;
    // rightClickOnAShapeOnlyMovesTheFocus() passes the other button.
    void clickShape(int index, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(ui_->find(QStringLiteral("CIRCItem%1").arg(index)), button);
    }

private slots:
    // Before its first frame the window makes only the page in front. The
    // other calculator pages are made after it, out of sight, in the
    // model's state, and leave the page, the focus and the model as they
    // were.
    void otherPagesAreMadeAfterTheFirstFrame()
    {
        // The fixture's window goes first, so that this test watches one window from its making.
        // The sandbox has to stand before Settings::read() runs, and as a local declared earlier
        // it also outlasts the window.
        ui_.reset();
        SettingsSandbox sandbox;
        MainForm window(Settings::read());
        // Lets work queued by the constructor run while the window is still hidden. If the other
        // pages were merely put off to the next turn of the event loop, they would turn up here
        // and the loop below would fail.
        QCoreApplication::processEvents();
        for (const char* name : {"GOA", "GOSA", "GOV", "OxUrlLabel1"})
            QVERIFY2(!window.findChild<QWidget*>(QLatin1StringView(name)), name);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The Working window stands as the sign that the late making is over. The checks after
        // this line are made once, without waiting, so they hold only if the other pages are made
        // no later than that window.
        QTRY_VERIFY(window.workingForm());
        auto* tabs = window.findChild<QTabWidget*>(u"PageControl"_s);
        QCOMPARE(tabs->currentIndex(), 0);
        // The tab control and the model each keep a current page, so both are checked: making a
        // page must not switch either of them.
        QCOMPARE(window.calculator().activePage(), 0);
        // Asks the window for its own focus widget, which is known even while another window is
        // the active one.
        QCOMPARE(window.focusWidget()->objectName(), u"CIRCInput1"_s);
        QVERIFY(!window.workingForm()->isVisible());
        for (const char* name : {"GOA", "GOSA", "GOV"}) {
            QWidget* control = window.findChild<QWidget*>(QLatin1StringView(name));
            QVERIFY2(control && !control->isVisible(), name);
        }
        // The About page waits for its first showing.
        QVERIFY(!window.findChild<QWidget*>(u"OxUrlLabel1"_s));
        // The page as the model has it, before it is ever shown.
        const PageView& area = window.calculator().view(1);
        QCOMPARE(window.findChild<QLabel*>(u"Name1"_s)->text(), QLatin1StringView(area.title.text));
        // The button is checked exactly when its index is the model's selectedIndex, so this also
        // catches a second checked button or none.
        for (int shape = 0; shape < int(window.calculator().definition(1).shapes.size()); ++shape) {
            QCOMPARE(window.findChild<QAbstractButton*>(u"GOAItem%1"_s.arg(shape))->isChecked(),
                     shape == area.selectedIndex);
        }

        // tabRect() is in the tab bar's coordinates, so the click goes to the bar and not to the
        // tab control.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QVERIFY(window.findChild<QWidget*>(u"GOAinput1"_s)->isVisible());
        QVERIFY(window.findChild<QAbstractButton*>(u"GOAItem0"_s)->isChecked());
        QTest::keyClicks(window.findChild<QWidget*>(u"GOAinput1"_s), u"2"_s);
        // Qt matches an accelerator only in the active window, so Alt+U below would do nothing
        // before the activation has arrived.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_U, Qt::AltModifier);
        QVERIFY(!window.findChild<QLineEdit*>(u"GOAanswer"_s)->text().isEmpty());
        // The About page must be made within this call: its label is looked for straight after it,
        // with no events processed in between.
        tabs->setCurrentIndex(4);
        QVERIFY(window.findChild<QWidget*>(u"OxUrlLabel1"_s)->isVisible());
    }

    void startsAsDescribed()
    {
        MainForm& window = *ui_->window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Mensora v1.2"));
        QCOMPARE(window.centralWidget()->size(), QSize(543, 480));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));

        auto* pages = ui_->find<QTabWidget>("PageControl");
        // A single & marks the accelerator and && draws one ampersand: "Circum&ference" answers to
        // Alt+F and "Surfa&ce" to Alt+C, the keys pageAcceleratorsAndComingBack() uses. The blanks
        // are part of the captions and widen the tabs.
        const QStringList captions = {u"    Circum&ference && Diameter   "_s, u"     Area     "_s,
            u"     Surfa&ce Area     "_s, u"     Volume     "_s, u"     About the Author     "_s};
        QCOMPARE(pages->count(), captions.size());
        for (int i = 0; i < pages->count(); ++i) {
            QCOMPARE(pages->tabText(i), captions[i]);
            // The names count from one and the indexes from zero, so page 0 is TabSheet1.
            QCOMPARE(pages->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(i + 1));
            // Every tab in view: one row, inside the control.
            QVERIFY(pages->tabBar()->tabRect(i).right() < pages->width());
            QCOMPARE(pages->tabBar()->tabRect(i).top(), 0);
        }
        QCOMPARE(pages->currentIndex(), 0);

        // The first activation set the page up for Circumference.
        QVERIFY(ui_->find<QAbstractButton>("CIRCItem0")->isChecked());
        QVERIFY(!ui_->find<QAbstractButton>("CIRCItem1")->isChecked());
        QCOMPARE(ui_->text("name01"), QStringLiteral("Circumference of a Circle"));
        QCOMPARE(ui_->text("CIRCText1"), QStringLiteral("r = length of radius"));
        QCOMPARE(ui_->find<QTextEdit>("CIRCRichEdit")->toPlainText(),
                 QStringLiteral("\nA circle is a shape with all points the same distance from its center.The "
                                "distance around a circle is called its circumference."));
        // The names don't follow the chosen shape: diameterformula is shown for Circumference, and
        // circumferenceformula for Diameter. choosingDiameterWithTheMouse() checks the opposite
        // set.
        QVERIFY(ui_->visible("Circumdiag"));
        QVERIFY(ui_->visible("diameterformula"));
        QVERIFY(!ui_->visible("Radius"));
        QVERIFY(!ui_->visible("circumferenceformula"));
        QCOMPARE(ui_->focusName(), QStringLiteral("CIRCInput1"));
        QCOMPARE(ui_->find("CIRCInput1")->geometry(), QRect(120, 10, 120, 21));
        QCOMPARE(ui_->find("CIRCAnswer")->geometry(), QRect(230, 186, 266, 16));
    }

    void typingFollowsTheEntryRules_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero refused first") << "0" << "";
        QTest::newRow("hundred") << "100" << "100";
        QTest::newRow("second point refused") << "1.5." << "1.5";
        // The minus, the e, the plus, the blank and the x are each dropped while the digits around
        // them stay, so 1 and 2 close up to 12.
        QTest::newRow("letters and signs refused") << "-1e+2 x" << "12";
        // Nineteen digits are typed and the first fifteen stay; later keys are ignored and push
        // nothing out.
        QTest::newRow("fifteen at most") << "1234567890123456789" << "123456789012345";
    }
    void typingFollowsTheEntryRules()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        typeInto(entry(), keys);
        QCOMPARE(entry()->text(), shown);
    }

    // An Alt or Meta key that is no accelerator types nothing, as on the
    // platform the program was made for (Qt's line edit would insert it);
    // Ctrl+Alt, the AltGr of some keyboards, types through the key filter.
    void modifiedKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // The entry holds "1" before the key is sent, so a shown "1" means the key typed nothing
        // and "15" means its 5 was taken.
        QTest::newRow("Alt+H") << int(Qt::Key_H) << int(Qt::AltModifier) << "h" << "1";
        QTest::newRow("Alt+5") << int(Qt::Key_5) << int(Qt::AltModifier) << "5" << "1";
        QTest::newRow("Alt+Shift+.") << int(Qt::Key_Period) << int(Qt::AltModifier | Qt::ShiftModifier) << "." << "1";
        QTest::newRow("Meta+7") << int(Qt::Key_7) << int(Qt::MetaModifier) << "7" << "1";
        QTest::newRow("Ctrl+Alt digit") << int(Qt::Key_5) << int(Qt::ControlModifier | Qt::AltModifier) << "5" << "15";
        // Ctrl+Alt opens the way to the filter but not past it, so the e is still refused.
        QTest::newRow("Ctrl+Alt letter") << int(Qt::Key_E) << int(Qt::ControlModifier | Qt::AltModifier) << "e" << "1";
    }
    void modifiedKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        typeInto(entry(), u"1"_s);
        // The text is handed over with the event, so that the modified key carries a character the
        // entry could insert. Without one, the test would pass for want of anything to type.
        QTest::sendKeyEvent(QTest::Click, entry(), Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(entry()->text(), shown);
    }

    // Dead keys, Compose and input methods commit text in one event; each
    // character of it is filtered as if typed, against the text so far.
    void inputMethodTextIsFiltered_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("accented letter") << "1" << QStringLiteral("\u00e9") << "1";
        QTest::newRow("dead circumflex") << "1" << "^" << "1";
        QTest::newRow("letter between digits") << "" << QStringLiteral("1\u00e92") << "12";
        // The 0 meets an empty entry and is refused; the 5 is then the first digit. In the next
        // row the 0 comes after a 5 and stays.
        QTest::newRow("zero refused first") << "" << "05" << "5";
        QTest::newRow("zero after a digit") << "" << "50" << "50";
        // After the 1 the point and the 2 are taken, the second point is refused because the text
        // is already "1.2", and the 3 still follows: 1.23.
        QTest::newRow("second point refused") << "1" << ".2.3" << "1.23";
        // The backspace character is dropped and not obeyed, so the 1 before it survives.
        QTest::newRow("control characters") << "1" << "\t\b2" << "12";
        QTest::newRow("fifteen at most") << "" << "1234567890123456789" << "123456789012345";
    }
    void inputMethodTextIsFiltered()
    {
        QFETCH(QString, before);
        QFETCH(QString, committed);
        QFETCH(QString, shown);
        typeInto(entry(), before);
        QInputMethodEvent event;
        event.setCommitString(committed);
        QApplication::sendEvent(entry(), &event);
        QCOMPARE(entry()->text(), shown);
        // The model keeps its own copy of the text. It must match what the entry shows, or a
        // calculation would use another number than the one on screen.
        QCOMPARE(QStringView(ui_->window->calculator().view(0).entries[0].text).toString(), shown);
    }

    // A comma in committed text is refused with its box where the point is
    // the mark, and what follows it is not typed: "2,5" never becomes 25.
    void inputMethodCommaStopsWithABox()
    {
        // The catcher has to be in place before the event that brings up the box.
        BoxCatcher boxes;
        QInputMethodEvent event;
        event.setCommitString(u"2,5"_s);
        QApplication::sendEvent(entry(), &event);
        QCOMPARE(entry()->text(), u"2"_s);
        // Comparing the whole list also proves that there was just one box.
        QCOMPARE(boxes.texts(), QStringList{u"Decimals are written with a point."_s});
        QCOMPARE(ui_->focusName(), u"CIRCInput1"_s);
    }

    void deletingTheLeadingDigitDropsZeros()
    {
        typeInto(entry(), u"10.5"_s);
        QTest::keyClick(entry(), Qt::Key_Home);
        // Home and Right put the caret between the 1 and the 0. Backspace then leaves "0.5", whose
        // leading zero goes too, so the caret must come back from behind it to 0.
        QTest::keyClick(entry(), Qt::Key_Right);
        QTest::keyClick(entry(), Qt::Key_Backspace);
        QCOMPARE(entry()->text(), QStringLiteral(".5"));
        QCOMPARE(entry()->cursorPosition(), 0);
    }

    void enterDoesNothing()
    {
        typeInto(entry(), u"5"_s);
        QTest::keyClick(entry(), Qt::Key_Return);
        QCOMPARE(entry()->text(), QStringLiteral("5"));
        // An empty answer shows that Enter did not set off the calculation.
        QCOMPARE(ui_->text("CIRCAnswer"), QString());
    }

    void pasteSkipsTheFilterButNotTheRules()
    {
        BoxCatcher boxes;
        QApplication::clipboard()->setText(QStringLiteral("0005"));
        // The four characters go in together and the leading zeros are dropped afterwards; the
        // caret must end behind the 5 that is left, at 1.
        QTest::keyClick(entry(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entry()->text(), QStringLiteral("5"));
        QCOMPARE(entry()->cursorPosition(), 1);
        QVERIFY(boxes.boxes.isEmpty());

        // Too long for the entry: refused whole, never cut.
        entry()->clear();
        // Twenty digits for an entry of fifteen. Qt's line edit would by itself insert as many as
        // fit, which gives a different number without a word.
        QApplication::clipboard()->setText(QStringLiteral("12345678901234567890"));
        QTest::keyClick(entry(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entry()->text(), QString());
        QCOMPARE(boxes.texts(), QStringList{u"The pasted number is longer than this entry can hold."_s});
        QCOMPARE(boxes.boxes[0].caption, u"Information"_s);
        QCOMPARE(boxes.boxes[0].icon, QMessageBox::Information);
    }

    // A leading U+FEFF or U+FFFE makes no number: the paste is refused, and
    // the entry and the model keep what they had.
    void pastedMarksAreRefused_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("U+FEFF first") << QStringLiteral("\uFEFF12");
        QTest::newRow("U+FFFE first") << QStringLiteral("\uFFFE12");
        // Here the mark is not first in the pasted text but would become so once the leading zero
        // is dropped, so the order of those two steps must not let it through.
        QTest::newRow("U+FEFF after a zero") << QStringLiteral("0\uFEFF1");
    }
    void pastedMarksAreRefused()
    {
        QFETCH(QString, pasted);
        BoxCatcher boxes;
        // A starting 7 tells a refused paste, which leaves it, from one that empties the entry.
        typeInto(entry(), u"7"_s);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(entry(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entry()->text(), u"7"_s);
        QCOMPARE(QStringView(ui_->window->calculator().view(0).entries[0].text).toString(), u"7"_s);
        QCOMPARE(boxes.texts(), QStringList{u"The pasted text is not a number."_s});
    }

    // The context menu's Paste follows the same rule as Ctrl+V.
    void contextMenuPasteFollowsTheRule()
    {
        BoxCatcher boxes;
        typeInto(entry(), u"7"_s);
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, entry()->rect().center(),
                                    entry()->mapToGlobal(entry()->rect().center()));
        // The line edit opens its menu without waiting for it to close, so the menu can be fetched
        // as the active popup right after this call.
        QApplication::sendEvent(entry(), &menuEvent);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            // Qt puts the shortcut after the name in the action's text, so only the beginning is
            // compared.
            if (action->text().startsWith(u"&Paste"_s))
                paste = action;
        }
        QVERIFY(paste);
        menu->close();
        QApplication::clipboard()->setText(u"7 cm"_s);
        paste->trigger();
        QCOMPARE(entry()->text(), u"7"_s);
        QCOMPARE(boxes.texts(), QStringList{u"The pasted text is not a number."_s});
        // A good number through the same action goes in at the caret, behind the 7. This shows
        // that the first trigger was refused for its text and not because the action does nothing.
        QApplication::clipboard()->setText(u"5"_s);
        paste->trigger();
        QCOMPARE(entry()->text(), u"75"_s);
    }

    // Qt's redo after two undos can put the caret past the end of the
    // text; the entry brings it back, so that a paste there cannot pad the
    // text with a blank beyond the maximum length.
    void redoLeavesTheCaretInTheText()
    {
        BoxCatcher boxes;
        // Six characters typed and seven pasted make thirteen, which fits. The first undo takes
        // back the paste, the second the typing, and the redo restores the six typed characters,
        // whose end is caret position 6.
        typeInto(entry(), u"77570."_s);
        QApplication::clipboard()->setText(QStringLiteral("0045239"));
        QTest::keyClick(entry(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(entry(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(entry(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(entry(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(entry()->text(), QStringLiteral("77570."));
        QCOMPARE(entry()->cursorPosition(), 6);

        // Eighteen characters: refused rather than cut to fifteen.
        QApplication::clipboard()->setText(QStringLiteral("123456789012"));
        QTest::keyClick(entry(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entry()->text(), QStringLiteral("77570."));
        QCOMPARE(boxes.texts(), QStringList{u"The pasted number is longer than this entry can hold."_s});

        // Six characters and nine more make exactly fifteen, the longest text that is accepted.
        QApplication::clipboard()->setText(QStringLiteral("123456789"));
        QTest::keyClick(entry(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entry()->text(), QStringLiteral("77570.123456789"));
    }

    void calculateAndClearByAccelerator()
    {
        typeInto(entry(), u"5"_s);
        QTest::keyClick(ui_->window.get(), Qt::Key_U, Qt::AltModifier);
        // The circumference is 2 × pi × 5 = 31.4159, shown with two decimals.
        QCOMPARE(ui_->text("CIRCAnswer"), QStringLiteral("31.42"));
        QCOMPARE(ui_->focusName(), QStringLiteral("CIRCInput1"));
        QTest::keyClick(ui_->window.get(), Qt::Key_I, Qt::AltModifier);
        QCOMPARE(entry()->text(), QString());
        QCOMPARE(ui_->text("CIRCAnswer"), QString());
    }

    void missingRadiusIsReported()
    {
        BoxCatcher boxes;
        QTest::mouseClick(ui_->find("CalcButtonCirc"), Qt::LeftButton);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].caption, QStringLiteral("Information"));
        QCOMPARE(boxes.boxes[0].text, QStringLiteral("Please input the length of the radius!"));
        QCOMPARE(boxes.boxes[0].icon, QMessageBox::Information);
        // The click went to the button, yet the focus must be in the entry once the box is gone,
        // ready for the missing number.
        QCOMPARE(ui_->focusName(), QStringLiteral("CIRCInput1"));
    }

    void overflowShowsTheErrorBox()
    {
        BoxCatcher boxes;
        // Pasted because the key filter would refuse the e. The text passes as a number, but 1e400
        // is beyond the largest double, about 1.8e308, so the failure comes only with the
        // calculation.
        QApplication::clipboard()->setText(QStringLiteral("1e400"));
        entry()->paste();
        QTest::keyClick(ui_->window.get(), Qt::Key_U, Qt::AltModifier);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].caption, QStringLiteral("Mensora v1.0"));
        QCOMPARE(boxes.boxes[0].text, QStringLiteral("Floating point overflow."));
        QCOMPARE(boxes.boxes[0].icon, QMessageBox::Critical);
        // The entry keeps its text after the error, so the user can correct it.
        QCOMPARE(entry()->text(), QStringLiteral("1e400"));
    }

    void choosingDiameterWithTheMouse()
    {
        typeInto(entry(), u"10"_s);
        clickShape(1);
        QVERIFY(ui_->find<QAbstractButton>("CIRCItem1")->isChecked());
        QVERIFY(!ui_->find<QAbstractButton>("CIRCItem0")->isChecked());
        QCOMPARE(ui_->text("name01"), QStringLiteral("Diameter of a Circle"));
        QCOMPARE(ui_->text("CIRCText1"), QStringLiteral("c = circumference"));
        // The 10 was entered as a radius. The entry now stands for a circumference, so the old
        // number must not carry over.
        QCOMPARE(entry()->text(), QString());
        QVERIFY(ui_->visible("Radius"));
        QVERIFY(ui_->visible("circumferenceformula"));
        QVERIFY(!ui_->visible("diameterformula"));
        QCOMPARE(ui_->focusName(), QStringLiteral("CIRCInput1"));

        typeInto(entry(), u"10"_s);
        QTest::keyClick(ui_->window.get(), Qt::Key_U, Qt::AltModifier);
        // The diameter is 10 / pi = 3.1831. Taken as a radius, the same 10 would give 62.83.
        QCOMPARE(ui_->text("CIRCAnswer"), QStringLiteral("3.18"));
    }

    void rightClickOnAShapeOnlyMovesTheFocus()
    {
        clickShape(1, Qt::RightButton);
        QVERIFY(ui_->find<QAbstractButton>("CIRCItem0")->isChecked());
        QCOMPARE(ui_->text("name01"), QStringLiteral("Circumference of a Circle"));
        QCOMPARE(ui_->focusName(), QStringLiteral("CIRCInput1"));
    }

    void choosingWithArrowKeysAndTab()
    {
        auto* first = ui_->find("CIRCItem0");
        // Puts the focus in the list without a click, which would choose the shape and set up the
        // page at once.
        first->setFocus(Qt::TabFocusReason);
        QTest::keyClick(first, Qt::Key_Down);
        QVERIFY(ui_->find<QAbstractButton>("CIRCItem1")->isChecked());
        QCOMPARE(ui_->focusName(), QStringLiteral("CIRCItem1"));
        // The set-up waits until the focus leaves the list.
        QCOMPARE(ui_->text("name01"), QStringLiteral("Circumference of a Circle"));

        QTest::keyClick(ui_->find("CIRCItem1"), Qt::Key_Down);
        QVERIFY2(ui_->find<QAbstractButton>("CIRCItem0")->isChecked(), "the arrows wrap round");
        // Up from the first shape wraps to the last, so Diameter is chosen when Tab leaves the
        // list. The set-up follows that final choice and not the shapes passed on the way.
        QTest::keyClick(ui_->find("CIRCItem0"), Qt::Key_Up);
        QTest::keyClick(ui_->find("CIRCItem1"), Qt::Key_Tab);
        QCOMPARE(ui_->text("name01"), QStringLiteral("Diameter of a Circle"));
        QCOMPARE(ui_->focusName(), QStringLiteral("CIRCInput1"));
    }

    void tabbingIntoTheListAndOutEmptiesTheEntry()
    {
        typeInto(entry(), u"7"_s);
        QTest::keyClick(entry(), Qt::Key_Tab);
        QCOMPARE(ui_->focusName(), QStringLiteral("CIRCItem0"));
        // Leaving the list runs the set-up even though the choice has not changed, and the set-up
        // empties the entry.
        QTest::keyClick(ui_->find("CIRCItem0"), Qt::Key_Tab);
        QCOMPARE(entry()->text(), QString());
    }

    // Each control the Tab key stops at, on every calculator page, looks
    // different while it has the focus: the circle page's description box
    // too, which shows neither caret nor frame.
    void everyTabStopShowsTheFocus()
    {
        auto* pages = ui_->find<QTabWidget>("PageControl");
        // Names already checked, kept across the pages. A page's walk ends when Tab comes round to
        // one of them; the limit of twelve steps stops a walk that never does.
        QStringList marked;
        for (int page = 0; page < 4; ++page) {
            pages->setCurrentIndex(page);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            for (int step = 0; step < 12 && !marked.contains(focused->objectName()); ++step) {
                // Taken before Tab and compared with a second picture after it, so the focus is
                // what differs between the two.
                const QImage withFocus = focused->grab().toImage();
                QTest::keyClick(focused, Qt::Key_Tab);
                // Checked before the pictures are compared: if Tab left the focus where it was,
                // equal pictures would say nothing about how the focus is shown.
                QVERIFY2(QApplication::focusWidget() != focused, qPrintable(focused->objectName()));
                QVERIFY2(focused->grab().toImage() != withFocus, qPrintable(focused->objectName()));
                marked << focused->objectName();
                focused = QApplication::focusWidget();
            }
        }
        // The walk could end without ever reaching the description box, and the test would then
        // pass without having looked at it.
        QVERIFY(marked.contains(u"CIRCRichEdit"_s));
    }

    void descriptionPressMovesTheFocusAndSetsUp()
    {
        auto* first = ui_->find("CIRCItem0");
        first->setFocus(Qt::TabFocusReason);
        // Checks Diameter but leaves the set-up waiting, so the press below has something to
        // complete.
        QTest::keyClick(first, Qt::Key_Down);
        auto* description = ui_->find<QTextEdit>("CIRCRichEdit");
        // A text edit takes mouse events on its viewport. The checks come before the release,
        // which proves that the press alone moves the focus and runs the set-up.
        QTest::mousePress(description->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(ui_->focusName(), QStringLiteral("CIRCInput1"));
        QCOMPARE(ui_->text("name01"), QStringLiteral("Diameter of a Circle"));
        QTest::mouseRelease(description->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    }

    void pageAcceleratorsAndComingBack()
    {
        // Leaves Circumference first, so that finding it again at the end shows a reset on return
        // and not a page that was never changed.
        clickShape(1);
        auto* pages = ui_->find<QTabWidget>("PageControl");
        QTest::keyClick(ui_->window.get(), Qt::Key_C, Qt::AltModifier);
        QCOMPARE(pages->currentIndex(), 2);
        QTest::keyClick(ui_->window.get(), Qt::Key_F, Qt::AltModifier);
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(ui_->text("name01"), QStringLiteral("Circumference of a Circle"));
        QVERIFY(!ui_->visible("Radius"));
        QCOMPARE(ui_->focusName(), QStringLiteral("CIRCInput1"));
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included here,
// after the class.
MENSORA_UI_TEST_MAIN(CircleWindowTest)
#include "circle_window_test.moc"
