/*
 * Drives the calculator's pages with measures that break a shape's rule and checks the refusal:
 * one message box, no answer, and the focus on the entry concerned. Each row of test data gives a
 * shape, its measures, the expected message and the entry to be focused. A run builds a window on
 * one page, clicks the shape, fills the entries, starts catching boxes and then clicks Calculate.
 * The page number given to the window is also the index into the table of control names, so both
 * have to keep the same order of pages. A second test repeats the volume page in German.
 */
#include "language_checks.h"
#include "window_fixture.h"
#include "ui_test_main.h"

#include <QClipboard>

using namespace Qt::StringLiterals;
using namespace mensora;
using namespace mensora::testing;

namespace {

// Each calculator page's controls: the shape list's items, the entries,
// the answer and the Calculate button, after the page's prefix.
struct PageNames {
    // Joined with "Item" or "input" and a number to make an object name, such as GOVItem9 or
    // GOAinput2.
    const char* prefix;
    // The answer and the button are stored as whole names because they follow no common pattern:
    // CIRCAnswer has a capital A where GOAanswer has none.
    const char* answer;
    const char* calculate;
};
constexpr PageNames pageNames[] = {
    {"CIRC", "CIRCAnswer", "CalcButtonCirc"},
    {"GOA", "GOAanswer", "CalcButtonArea"},
    {"GOSA", "GOSAanswer", "CalcButtonSArea"},
    {"GOV", "GOVanswer", "CalcButtonVolume"},
};

} // namespace

// Measures that no shape can have, through the real window: a negative one
// pasted, or typed measures that break their shape's rule. Calculate then
// shows a box instead of an answer, and the focus goes to the entry out of
// place.
class ShapeRulesWindowTest : public QObject {
    Q_OBJECT

private:
    // Enters the measures into the page's entries: typed key by key, or
    // pasted where they begin with a minus, which no key puts in.
    static void enter(PageWindow& ui, int page, const QStringList& measures)
    {
        const QString prefix = QLatin1StringView(pageNames[page].prefix);
        for (int i = 0; i < measures.size(); ++i) {
            // Entry names count from 1, the list from 0. Page 0 alone spells "Input" with a
            // capital, so the first measure goes to CIRCInput1 there but to GOVinput1 on page 3.
            QWidget* entry = ui.find(prefix + (page == 0 ? u"Input%1"_s : u"input%1"_s).arg(i + 1));
            if (measures[i].startsWith(u'-')) {
                QApplication::clipboard()->setText(measures[i]);
                QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(entry, measures[i]);
            }
        }
    }
    // Has to come before enter(): a click on a shape sets the entries up for it, and on the
    // surface-area page it also empties them.
    static void choose(PageWindow& ui, int page, int shape)
    {
        QTest::mouseClick(ui.find(QLatin1StringView(pageNames[page].prefix) + u"Item%1"_s.arg(shape)), Qt::LeftButton);
    }

private slots:
    void boxInsteadOfAnswer_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("measures");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString negative = u"A measure cannot be negative."_s;
        QTest::newRow("negative circumference") << 0 << 1 << QStringList{u"-10"_s} << negative << u"CIRCInput1"_s;
        QTest::newRow("negative height") << 1 << 4 << QStringList{u"3"_s, u"-4"_s} << negative << u"GOAinput2"_s;
        // 400 degrees is over the limit of 360; the second measure, 2, plays no part in the rule.
        QTest::newRow("sector") << 1 << 1 << QStringList{u"400"_s, u"2"_s}
                                << u"The angle of a sector cannot be more than 360 degrees."_s << u"GOAinput1"_s;
        QTest::newRow("ellipse") << 1 << 2 << QStringList{u"5"_s, u"4"_s}
                                 << u"The short diameter a cannot be longer than the long diameter b."_s
                                 << u"GOAinput1"_s;
        // Equal diameters already break this rule, so 3 and 3 test its very edge.
        QTest::newRow("ring") << 1 << 9 << QStringList{u"3"_s, u"3"_s}
                              << u"The diameter d1 of the hole must be smaller than the outer diameter d2."_s
                              << u"GOAinput1"_s;
        // With r = 1 the tube may be at most 2 thick, so h = 3 is refused. The focus goes to h in
        // entry 2, not to r.
        QTest::newRow("surface torus") << 2 << 7 << QStringList{u"1"_s, u"3"_s}
                                       << u"The thickness h of the tube cannot be more than twice the radius r."_s
                                       << u"GOSAinput2"_s;
        QTest::newRow("volume torus")
            << 3 << 9 << QStringList{u"1"_s, u"2"_s, u"5"_s}
            << u"The outer diameter d2 must be the diameter d1 of the hole plus twice the thickness h of the tube."_s
            << u"GOVinput3"_s;
        QTest::newRow("barrel") << 3 << 8 << QStringList{u"1"_s, u"3"_s, u"2"_s}
                                << u"The end diameter d1 cannot be larger than the middle diameter d2."_s
                                << u"GOVinput2"_s;
        QTest::newRow("truncated cone") << 3 << 7 << QStringList{u"3"_s, u"2"_s, u"1"_s}
                                        << u"The smaller radius d1 cannot be larger than the greater radius d2."_s
                                        << u"GOVinput1"_s;
    }
    void boxInsteadOfAnswer()
    {
        QFETCH(int, page);
        QFETCH(int, shape);
        QFETCH(QStringList, measures);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        PageWindow ui(page);
        choose(ui, page, shape);
        enter(ui, page, measures);
        // Made after the entries are filled and before the click, so the list holds just what
        // Calculate raises.
        BoxCatcher boxes;
        QTest::mouseClick(ui.find(QLatin1StringView(pageNames[page].calculate)), Qt::LeftButton);
        // Comparing the whole list also proves that there was one box and no more. A failed
        // QCOMPARE leaves the test, so the checks below run only once a box was caught.
        QCOMPARE(boxes.texts(), QStringList{message});
        QCOMPARE(boxes.boxes.value(0).caption, u"Information"_s);
        QCOMPARE(boxes.boxes.value(0).icon, QMessageBox::Information);
        QCOMPARE(ui.focusName(), focus);
        QCOMPARE(ui.text(QLatin1StringView(pageNames[page].answer)), QString());
    }

    // The box speaks the window's language, whether its text is filed under
    // the page or shared by all pages.
    void boxInTheWindowsLanguage_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("measures");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("volume torus")
            << 9 << QStringList{u"1"_s, u"2"_s, u"5"_s}
            << u"Der äußere Durchmesser d2 muss der Durchmesser d1 des Lochs plus die doppelte Dicke h des Rings sein."_s
            << u"GOVinput3"_s;
        // Only the -4 is pasted; 2 and 3 are typed. The focus has to pass over both and land on
        // entry 3.
        QTest::newRow("negative") << 1 << QStringList{u"2"_s, u"3"_s, u"-4"_s} << u"Ein Maß kann nicht negativ sein."_s
                                  << u"GOVinput3"_s;
    }
    void boxInTheWindowsLanguage()
    {
        QFETCH(int, shape);
        QFETCH(QStringList, measures);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // Declared before the window, so that the window is built in German and, as locals are
        // destroyed in reverse order, is gone before the scope ends.
        const LanguageScope german(u"de"_s);
        QVERIFY(german.installed);
        PageWindow ui(3);
        choose(ui, 3, shape);
        enter(ui, 3, measures);
        BoxCatcher boxes;
        QTest::mouseClick(ui.find("CalcButtonVolume"), Qt::LeftButton);
        QCOMPARE(boxes.texts(), QStringList{message});
        QCOMPARE(ui.focusName(), focus);
        QCOMPARE(ui.text("GOVanswer"), QString());
    }
};

MENSORA_UI_TEST_MAIN(ShapeRulesWindowTest)
#include "shape_rules_window_test.moc"
