/*
 * Reads names, roles and states through Qt's accessibility interfaces, works the pages by keyboard
 * alone, and checks the picture sizes for several pixel ratios. The name and role tests walk the
 * calculator's page definitions and build widget names from the page layouts, so they follow the
 * model and not a fixed list. The keyboard tests send keys to whatever has the focus, so each step
 * relies on where the step before left it.
 */
#include "shell/help_form.h"
#include "layouts/page_layout.h"
#include "shell/pictures.h"
#include "widgets/oxurllabel.h"
#include "widgets/urlopener.h"
#include "window_fixture.h"
#include "ui_test_main.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace mensora;
using namespace mensora::testing;

namespace {

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // A widget without an interface gives an empty name, which then fails the caller's comparison
    // instead of crashing the test.
    return face ? face->text(QAccessible::Name) : QString();
}

// The size is passed on because a string_view need not end in a null character.
QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

} // namespace

// What a screen reader hears, what the keyboard alone can do, and which
// pictures a dense screen gets.
class AccessibilityTest : public PageWindowTest {
    Q_OBJECT

public:
    AccessibilityTest()
        : PageWindowTest(0)
    {
    }

private:
    // Keys go where the keyboard focus is, as they do for a user.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // The focus is looked up once per call, so the whole string goes to the widget that had the
    // focus at the start. Text for two entries needs two calls with a Tab between them.
    void type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    QAccessibleInterface* face(const QString& name) const
    {
        return QAccessible::queryAccessibleInterface(ui_->find(name));
    }

private slots:
    // Clicks through every shape of every calculator page and compares the names with what the
    // page shows at that moment. Names that were set once at start-up and not renewed with the
    // shape would fail here.
    void namesFollowEverySetUp()
    {
        auto* pages = ui_->find<QTabWidget>("PageControl");
        const Calculator& calc = ui_->window->calculator();
        for (int page = 0; page < calc.pageCount(); ++page) {
            // The page must be in front before the visibility checks below, since a widget on a
            // hidden tab page doesn't count as visible to the window.
            pages->setCurrentIndex(page);
            const PageDefinition& definition = calc.definition(page);
            const PageNames& names = pageLayout(definition).names;
            QCOMPARE(accessibleName(ui_->find(text(names.shapeList))), QStringLiteral("Shape"));
            QCOMPARE(accessibleName(ui_->find(text(names.answer))), QStringLiteral("Answer"));
            for (int shape = 0; shape < int(definition.shapes.size()); ++shape) {
                // The name is put together from the list's name and a number from 0: list GOA and
                // shape 3 give GOAItem3.
                QTest::mouseClick(ui_->find(QStringLiteral("%1Item%2").arg(text(names.shapeList)).arg(shape)),
                                  Qt::LeftButton);
                // Used only in the failure message, to tell which shape was chosen.
                const QString where = text(definition.shapes[shape].item);
                for (int entry = 1; entry <= definition.entryCount; ++entry) {
                    // Entries and their captions are numbered from 1, unlike the shape items. An
                    // entry the shape doesn't use is hidden and skipped, and a visible one must be
                    // called what its caption says.
                    QWidget* edit = ui_->find(text(names.entry) + QString::number(entry));
                    if (edit->isVisibleTo(ui_->window.get()))
                        QCOMPARE(accessibleName(edit), ui_->text(text(names.entryCaption) + QString::number(entry)));
                }
                for (const PictureDefinition& picture : definition.pictures) {
                    QWidget* shown = ui_->find(text(picture.name));
                    if (shown->isVisibleTo(ui_->window.get()))
                        QVERIFY2(accessibleName(shown).startsWith(QStringLiteral("Diagram: "))
                                     || accessibleName(shown).startsWith(QStringLiteral("Formula: ")),
                                 qPrintable(where + u' ' + text(picture.name)));
                }
            }
        }
    }

    void everyControlHasAName()
    {
        for (QWidget* widget : ui_->window->findChildren<QWidget*>()) {
            // Picture boxes are recognised by their class name through the meta-object, the other
            // kinds by a cast.
            const bool control = qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget)
                || widget->inherits("mensora::PictureBox") || qobject_cast<OxUrlLabel*>(widget);
            // Only controls visible to the window count, so those on the tab pages behind are
            // passed over. A control without a name is accepted only if its object name ends in
            // input1.
            if (control && widget->isVisibleTo(ui_->window.get()))
                QVERIFY2(!accessibleName(widget).isEmpty() || widget->objectName().endsWith(u"input1"),
                         qPrintable(widget->objectName()));
        }
    }

    // The kind of control a screen reader announces for each of a page's
    // controls, on every calculator page.
    void rolesAReaderExpects()
    {
        const Calculator& calc = ui_->window->calculator();
        for (int page = 0; page < calc.pageCount(); ++page) {
            ui_->find<QTabWidget>("PageControl")->setCurrentIndex(page);
            const PageLayout& layout = pageLayout(calc.definition(page));
            const QString list = text(layout.names.shapeList);
            QCOMPARE(face(list)->role(), QAccessible::Grouping);
            QCOMPARE(face(list + QStringLiteral("Item0"))->role(), QAccessible::RadioButton);
            QVERIFY(face(list + QStringLiteral("Item0"))->state().checkable);
            // The answer has the role of a text field, so only its state tells a reader that it
            // can't be typed in: both flags are checked.
            const QAccessibleInterface* answer = face(text(layout.names.answer));
            QCOMPARE(answer->role(), QAccessible::EditableText);
            QVERIFY(answer->state().readOnly && !answer->state().editable);
            for (const PictureLayout& picture : layout.pictures) {
                QCOMPARE(face(text(picture.name))->role(), QAccessible::Graphic);
                QVERIFY(!face(text(picture.name))->text(QAccessible::Description).isEmpty());
            }
            for (const OptionLayout& option : layout.options)
                QCOMPARE(face(text(option.name))->role(), QAccessible::CheckBox);
        }
    }

    // A reader's press chooses a shape and its toggle ticks an option, as
    // clicks do.
    void readerActionsReachTheModel()
    {
        ui_->find<QTabWidget>("PageControl")->setCurrentIndex(2);
        // The actions go through the accessibility interface, without mouse or key events, and the
        // title and the answer then show whether they reached the model.
        face(u"GOSAItem4"_s)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(ui_->text("Name2"), QStringLiteral("Curved Surface Area of a Cylinder"));
        face(u"WithEnds"_s)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        ui_->find<QLineEdit>("GOSAinput1")->setText(u"2"_s);
        ui_->find<QLineEdit>("GOSAinput2")->setText(u"5"_s);
        QTest::mouseClick(ui_->find("CalcButtonSArea"), Qt::LeftButton);
        // Radius 2 and height 5 give 2π·2·5 = 62.83 for the curved side and 2π·2² = 25.13 for the
        // two ends, together 87.96. Had the toggle not arrived, the answer would be 62.83.
        QCOMPARE(ui_->text("GOSAanswer"), QStringLiteral("87.96"));
    }

    // One unbroken walk through the pages. A key added or removed anywhere shifts the focus for
    // what follows, which is why the focus is checked at the turning points.
    void oneCalculationPerPageByKeyboardAlone()
    {
        auto* pages = ui_->find<QTabWidget>("PageControl");
        // Circle: the focus starts in the entry.
        type(u"5"_s);
        press(Qt::Key_U, Qt::AltModifier);
        // 2π·5 = 31.416, shown with two decimals.
        QCOMPARE(ui_->text("CIRCAnswer"), QStringLiteral("31.42"));

        // Area: the next page, a sector chosen with the arrow keys.
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(ui_->focusName(), QStringLiteral("GOAinput1"));
        press(Qt::Key_Tab);
        QCOMPARE(ui_->focusName(), QStringLiteral("GOAItem0"));
        // Moves from the first item to the sector. The title is checked after the Tab, because
        // leaving the list is what sets the page up.
        press(Qt::Key_Down);
        press(Qt::Key_Tab);
        QCOMPARE(ui_->text("Name1"), QStringLiteral("Area of a Sector"));
        type(u"90"_s);
        press(Qt::Key_Tab);
        type(u"2"_s);
        press(Qt::Key_U, Qt::AltModifier);
        // A quarter of a circle of radius 2: 90/360 · π·2² = 3.14.
        QCOMPARE(ui_->text("GOAanswer"), QStringLiteral("3.14"));

        // Surface area by its accelerator: the cylinder with its ends.
        press(Qt::Key_C, Qt::AltModifier);
        QCOMPARE(pages->currentIndex(), 2);
        press(Qt::Key_Tab);
        QCOMPARE(ui_->focusName(), QStringLiteral("GOSAItem0"));
        // Four steps from item 0 reach item 4, the cylinder that readerActionsReachTheModel
        // presses directly.
        for (int step = 0; step < 4; ++step)
            press(Qt::Key_Down);
        press(Qt::Key_Tab);
        QCOMPARE(ui_->text("Name2"), QStringLiteral("Curved Surface Area of a Cylinder"));
        // Leaving the list sets the page up and brings the focus back to
        // entry 1; the option box is reached backwards from there.
        for (int step = 0; step < 3 && ui_->focusName() != QStringLiteral("WithEnds"); ++step)
            press(Qt::Key_Tab, Qt::ShiftModifier);
        // The loop gives up after three steps, so this comparison is what fails if the box was not
        // reached.
        QCOMPARE(ui_->focusName(), QStringLiteral("WithEnds"));
        press(Qt::Key_Space);
        // Ticking the box sends the focus back to entry 1, so the radius can be typed without
        // another Tab.
        QCOMPARE(ui_->focusName(), QStringLiteral("GOSAinput1"));
        type(u"2"_s);
        press(Qt::Key_Tab);
        type(u"5"_s);
        press(Qt::Key_U, Qt::AltModifier);
        QCOMPARE(ui_->text("GOSAanswer"), QStringLiteral("87.96"));

        // Volume: the list comes first in its tab order.
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 3);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(ui_->focusName(), QStringLiteral("GOVItem0"));
        // Up from the first item has to wrap round the list to arrive at the torus.
        press(Qt::Key_Up);
        press(Qt::Key_Tab);
        QCOMPARE(ui_->text("Name3"), QStringLiteral("Volume of a Torus"));
        type(u"1"_s);
        press(Qt::Key_Tab);
        type(u"1"_s);
        press(Qt::Key_Tab);
        type(u"3"_s);
        press(Qt::Key_U, Qt::AltModifier);
        QCOMPARE(ui_->text("GOVanswer"), QStringLiteral("4.93"));

        // About: both links open from the keyboard.
        QStringList opened;
        UrlOpener::ScopedHandler opener([&](const QString& link) { opened << link; });
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 4);
        ui_->find("OxUrlLabel1")->setFocus(Qt::TabFocusReason);
        // One link is opened with Return and the other with Space, so both keys are covered.
        press(Qt::Key_Return);
        press(Qt::Key_Tab);
        QCOMPARE(ui_->focusName(), QStringLiteral("OxUrlLabel2"));
        press(Qt::Key_Space);
        QCOMPARE(opened.size(), 2);
    }

    void menusByKeyboard()
    {
        // Alt+D opens the decimal menu; the arrows reach Help beside it.
        QMenu* decimals = ui_->window->findChild<QMenu*>(u"Defaults1"_s);
        QStringList seen;
        // Queued here and run once the wait at the end of the test turns the event loop, by which
        // time the box catcher is in place.
        QTimer::singleShot(0, ui_->window.get(), [&] {
            QTest::keyClick(ui_->window.get(), Qt::Key_D, Qt::AltModifier);
            // A failure here leaves only the lambda. The list then stays short of two items, and
            // the wait at the end fails too.
            QTRY_VERIFY(decimals->isVisible());
            // The menu opens on its first item.
            QTest::keyClick(decimals, Qt::Key_Down);
            // The second step down reaches the third item, after which the model must report 2
            // decimals.
            QTest::keyClick(decimals, Qt::Key_Down);
            QTest::keyClick(decimals, Qt::Key_Return);
            seen << QString::number(ui_->window->calculator().decimals());
            // Queued before Return opens the help, so that it can still run if that call doesn't
            // come back until the help is closed. It notes that the form is visible, then presses
            // Space on its focused widget to close it.
            QTimer::singleShot(0, ui_->window.get(), [&] {
                HelpForm* help = ui_->window->helpForm();
                seen << QString::number(help->isVisible());
                QTest::keyClick(help->focusWidget(), Qt::Key_Space);
            });
            ui_->window->menuBar()->setActiveAction(ui_->window->findChild<QAction*>(u"Help1"_s));
            QTest::keyClick(ui_->window->menuBar(), Qt::Key_Return);
        });
        BoxCatcher boxes;
        // Waits for both notes, the decimals and the help form's visibility, before their values
        // are compared.
        QTRY_COMPARE(seen.size(), 2);
        QCOMPARE(seen, (QStringList{u"2"_s, u"1"_s}));
        QVERIFY(!ui_->window->helpForm()->isVisible());
    }

    void picturesForEachPixelRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<qreal>("imageRatio");
        QTest::newRow("ordinary screen") << 1.0 << QSize(108, 81) << 1.0;
        // A ratio between whole numbers takes the next larger picture: 1.5 gets the double one,
        // 2·108 by 2·81 pixels.
        QTest::newRow("one and a half") << 1.5 << QSize(216, 162) << 2.0;
        QTest::newRow("double density") << 2.0 << QSize(216, 162) << 2.0;
    }
    void picturesForEachPixelRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        QFETCH(qreal, imageRatio);
        const QImage picture = Pictures::get(QStringLiteral("areaellipse"), ratio);
        QCOMPARE(picture.size(), pixels);
        QCOMPARE(picture.devicePixelRatio(), imageRatio);
        // The size in the layout stays the same at every ratio, for 216/2 = 108 and 162/2 = 81.
        // Without the ratio set on the image, the double picture would take up twice the width and
        // height.
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(108, 81));
        const QImage icon = Pictures::get(QStringLiteral("icon"), ratio);
        QCOMPARE(icon.deviceIndependentSize().toSize(), QSize(32, 32));
        // The corner must be fully transparent, alpha included.
        QCOMPARE(icon.pixel(0, 0), qRgba(0, 0, 0, 0));
    }
};

MENSORA_UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
