/*
 * Works the area page as a pupil would: choose a shape, type the measurements, calculate, then
 * read the answer, the messages and the focus. Most tests take their rows from the _data function
 * of the same name. Choosing a shape empties the entries, so a test that needs its measurements
 * chooses first and types afterwards. Where a message box may appear, a BoxCatcher is set up
 * before the key or click that brings it.
 */
#include "window_fixture.h"
#include "ui_test_main.h"

#include <QAbstractButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace mensora;
using namespace mensora::testing;

// The area page through the real window: shapes chosen with the mouse,
// measurements typed, answers and messages as the pupil sees them.
class AreaWindowTest : public PageWindowTest {
    Q_OBJECT

public:
    AreaWindowTest()
        : PageWindowTest(1)
    {
    }

private:
    void choose(int index) { QTest::mouseClick(ui_->find(QStringLiteral("GOAItem%1").arg(index)), Qt::LeftButton); }
    void typeEntries(const QStringList& texts)
    {
        // Text i goes to entry i + 1, by name and not by focus. An empty string sends no keys, so
        // it stands for an entry left blank.
        for (int i = 0; i < texts.size(); ++i)
            QTest::keyClicks(ui_->find(QStringLiteral("GOAinput%1").arg(i + 1)), texts[i]);
    }

private slots:
    void choosingAShape_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        // The length of this list is also the number of entries that must be visible.
        QTest::addColumn<QStringList>("captions");
        // The pictures that must be visible; the page's other pictures must be hidden.
        QTest::addColumn<QStringList>("pictures");
        QTest::newRow("circle") << 0 << "Area of a Circle" << QStringList{u"r = length of radius"_s}
                                << QStringList{u"areacircle"_s, u"FormulaImageB1"_s};
        QTest::newRow("sector") << 1 << "Area of a Sector"
                                << QStringList{u"a = angle of sector"_s, u"r = length of radius"_s}
                                << QStringList{u"areaSector"_s, u"FormulaImageB2"_s};
        QTest::newRow("ellipse") << 2 << "Area of an Ellipse"
                                 << QStringList{u"a = short diameter"_s, u"b = long diameter"_s}
                                 << QStringList{u"areaellipse"_s, u"FormulaImageB3"_s};
        QTest::newRow("square") << 3 << "Area of a Square" << QStringList{u"a = length of any side"_s}
                                << QStringList{u"areasquare"_s, u"FormulaImageB4"_s};
        QTest::newRow("rectangle") << 4 << "Area of a Rectangle"
                                   << QStringList{u"b = length of base"_s, u"h = perpendicular height"_s}
                                   << QStringList{u"arearectangle"_s, u"FormulaImageB5"_s};
        QTest::newRow("parallelogram") << 5 << "Area of a Parallelogram"
                                       << QStringList{u"b = length of base"_s, u"h = perpendicular height"_s}
                                       << QStringList{u"areaparallelogram"_s, u"FormulaImageB6"_s};
        QTest::newRow("triangle") << 6 << "Area of a Triangle"
                                  << QStringList{u"b = length of base"_s, u"h = perpendicular height"_s}
                                  << QStringList{u"areatriangle"_s, u"FormulaImageB7"_s};
        QTest::newRow("trapezium") << 7 << "Area of a Trapezium"
                                   << QStringList{u"b1 = length of top"_s, u"b2 = length of bottom"_s,
                                          u"h = perpendicular height"_s}
                                   << QStringList{u"areatrapezium"_s, u"FormulaImageB8"_s};
        // This formula picture doesn't follow the numbering of the others, so the torus at index 9
        // has B9 and picture names can't be worked out from the index.
        QTest::newRow("rhombus") << 8 << "Area of a Rhombus"
                                 << QStringList{u"a = length of d1"_s, u"b = length of d2"_s}
                                 << QStringList{u"arearhombus"_s, u"area1_2d1d2form"_s};
        QTest::newRow("torus") << 9 << "Area of a Torus" << QStringList{u"a = length of d1"_s, u"b = length of d2"_s}
                               << QStringList{u"areatorus"_s, u"FormulaImageB9"_s};
    }
    void choosingAShape()
    {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, pictures);
        // Gives the choice something to clear. In the circle row it also shows that choosing the
        // shape already chosen empties the entry.
        typeEntries({u"7"_s});
        choose(index);
        QCOMPARE(ui_->text("Name1"), title);
        // All three entries are checked each time. The circle has one caption, so entry 1 is
        // visible and the other two are hidden, and value() gives an empty string for their
        // captions.
        for (int entry = 0; entry < 3; ++entry) {
            const QString name = QStringLiteral("GOAinput%1").arg(entry + 1);
            QCOMPARE(ui_->visible(name), entry < captions.size());
            QCOMPARE(ui_->text(name), QString());
            QCOMPARE(ui_->text(QStringLiteral("GOAText%1").arg(entry + 1)), captions.value(entry));
        }
        // Goes through the pictures in the page's definition, so one left over from the shape
        // before is noticed.
        for (const PictureDefinition& picture : ui_->window->calculator().definition(1).pictures) {
            const QString name = QString::fromUtf8(picture.name.data(), picture.name.size());
            QCOMPARE(ui_->visible(name), pictures.contains(name));
        }
        QVERIFY(ui_->find<QAbstractButton>(QStringLiteral("GOAItem%1").arg(index))->isChecked());
        QCOMPARE(ui_->focusName(), QStringLiteral("GOAinput1"));
    }

    void answers_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("answer");
        QTest::newRow("circle") << 0 << QStringList{u"10"_s} << "314.16";
        // 45/360 · π·10² = 39.27; the angle comes first and is in degrees.
        QTest::newRow("sector") << 1 << QStringList{u"45"_s, u"10"_s} << "39.27";
        // The entries are whole diameters, so the half axes are 1 and 2, and π·1·2 = 6.28.
        QTest::newRow("ellipse") << 2 << QStringList{u"2"_s, u"4"_s} << "6.28";
        QTest::newRow("square") << 3 << QStringList{u"3"_s} << "9.00";
        QTest::newRow("triangle") << 6 << QStringList{u"3"_s, u"4"_s} << "6.00";
        // Half the sum of top and bottom times the height: (2 + 4)/2 · 3 = 9. The two decimals are
        // shown even when they are zeros.
        QTest::newRow("trapezium") << 7 << QStringList{u"2"_s, u"4"_s, u"3"_s} << "9.00";
        QTest::newRow("rhombus") << 8 << QStringList{u"3"_s, u"4"_s} << "6.00";
        // Worked out as a flat ring between two diameters: π·(2² − 1²) = 9.42.
        QTest::newRow("torus") << 9 << QStringList{u"2"_s, u"4"_s} << "9.42";
    }
    void answers()
    {
        QFETCH(int, index);
        QFETCH(QStringList, entries);
        QFETCH(QString, answer);
        // Must come before the typing, as the choice would empty the entries again.
        choose(index);
        typeEntries(entries);
        ui_->calculate();
        QCOMPARE(ui_->text("GOAanswer"), answer);
        QCOMPARE(ui_->focusName(), QStringLiteral("GOAinput1"));
    }

    void messagesInOrder_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Three entries are missing, but only the first is complained about, and the focus goes
        // there. The rows below fill one more entry each and so move on to the next message.
        QTest::newRow("all empty") << QStringList{u""_s, u""_s, u""_s} << "Please input the length of the top!"
                                   << "GOAinput1";
        QTest::newRow("bottom missing") << QStringList{u"1"_s, u""_s, u""_s} << "Please input the length of the base!"
                                        << "GOAinput2";
        QTest::newRow("height missing") << QStringList{u"1"_s, u"2"_s, u""_s}
                                        << "Please input the perpendicular height!"
                                        << "GOAinput3";
    }
    void messagesInOrder()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // The trapezium, the shape in the table above that uses all three entries.
        choose(7);
        typeEntries(entries);
        BoxCatcher boxes;
        QTest::mouseClick(ui_->find("CalcButtonArea"), Qt::LeftButton);
        // Comparing the whole list also proves that a single box came up.
        QCOMPARE(boxes.texts(), QStringList{message});
        QCOMPARE(boxes.boxes.value(0).caption, QStringLiteral("Information"));
        QCOMPARE(ui_->focusName(), focus);
        QCOMPARE(ui_->text("GOAanswer"), QString());
    }

    // Where the point is the mark, a typed comma is never dropped in
    // silence: a box says how decimals are written, and the entry keeps its
    // text, the selection over it and the focus. The keypad's decimal key
    // types the point, whatever its layout prints on it.
    void typedCommaIsRefusedWithABox_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selectAll"); // with Ctrl+A
        // Kept as a plain int in the table and turned back into keyboard modifiers when the key is
        // sent.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("boxed");
        QTest::newRow("into an empty entry") << "" << false << int(Qt::NoModifier) << "" << true;
        QTest::newRow("after a digit") << "2" << false << int(Qt::NoModifier) << "2" << true;
        QTest::newRow("after a point") << "2.5" << false << int(Qt::NoModifier) << "2.5" << true;
        QTest::newRow("over the whole text") << "2.5" << true << int(Qt::NoModifier) << "2.5" << true;
        // The same comma with the keypad modifier: 2 becomes 2. and no box appears.
        QTest::newRow("keypad") << "2" << false << int(Qt::KeypadModifier) << "2." << false;
    }
    void typedCommaIsRefusedWithABox()
    {
        QFETCH(QString, before);
        QFETCH(bool, selectAll);
        QFETCH(int, modifiers);
        QFETCH(QString, shown);
        QFETCH(bool, boxed);
        auto* entry = ui_->find<QLineEdit>("GOAinput1");
        typeEntries({before});
        if (selectAll)
            QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        BoxCatcher boxes;
        // Sends the key together with its text and modifiers, so that one call can act as the main
        // keyboard's comma or as a keypad key whose layout prints a comma.
        QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_Comma, u","_s, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(entry->text(), shown);
        // The model's copy of the entry must agree with the field, so a refused comma may reach
        // neither.
        QCOMPARE(QStringView(ui_->window->calculator().view(1).entries[0].text).toString(), shown);
        // A refused comma must not replace or drop the selection: with 2.5 selected, 2.5 is still
        // selected afterwards.
        QCOMPARE(entry->selectedText(), selectAll ? before : QString());
        QCOMPARE(ui_->focusName(), u"GOAinput1"_s);
        QCOMPARE(boxes.texts(), boxed ? QStringList{u"Decimals are written with a point."_s} : QStringList());
        // Indexing the first box is sound here, because the comparison above has already shown
        // that there is one.
        if (boxed) {
            QCOMPARE(boxes.boxes[0].caption, u"Information"_s);
            QCOMPARE(boxes.boxes[0].icon, QMessageBox::Information);
        }
    }

    void tabbingOutOfTheListSetsUpAgain()
    {
        typeEntries({u"5"_s});
        ui_->calculate();
        // π·5² = 78.54. The answer has to be there first, or its clearing below would prove
        // nothing.
        QCOMPARE(ui_->text("GOAanswer"), QStringLiteral("78.54"));
        QTest::keyClick(ui_->find("GOAinput1"), Qt::Key_Tab);
        QCOMPARE(ui_->focusName(), QStringLiteral("GOAItem0"));
        // With the circle only entry 1 is visible, so one Tab led to the list. This second Tab
        // leaves the list, which sets the page up again and clears the entry and the answer though
        // no shape was changed.
        QTest::keyClick(ui_->find("GOAItem0"), Qt::Key_Tab);
        QCOMPARE(ui_->text("GOAinput1"), QString());
        QCOMPARE(ui_->text("GOAanswer"), QString());
    }

    void reenteringThePageStartsFromTheCircle()
    {
        // Starts from a shape other than the circle, with two entries filled, so that each part of
        // the reset can be seen.
        choose(4);
        typeEntries({u"3"_s, u"4"_s});
        auto* pages = ui_->find<QTabWidget>("PageControl");
        pages->setCurrentIndex(4);
        // Still the rectangle while another page is in front: the reset belongs to entering the
        // page, not to leaving it.
        QCOMPARE(ui_->text("Name1"), QStringLiteral("Area of a Rectangle"));
        pages->setCurrentIndex(1);
        QCOMPARE(ui_->text("Name1"), QStringLiteral("Area of a Circle"));
        QCOMPARE(ui_->text("GOAinput1"), QString());
        QVERIFY(!ui_->visible("GOAinput2"));
        QVERIFY(ui_->find<QAbstractButton>("GOAItem0")->isChecked());
        QCOMPARE(ui_->focusName(), QStringLiteral("GOAinput1"));
    }
};

MENSORA_UI_TEST_MAIN(AreaWindowTest)
#include "area_window_test.moc"
