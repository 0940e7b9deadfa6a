/*
 * Drives the volume page by mouse and keyboard and checks what the pupil then sees: titles,
 * captions, visible entries, pictures, answers, message boxes and focus. Three of the tests are
 * table-driven, with a _data slot that fills rows and a test slot of the same name that fetches
 * them by column. They share two helpers, one that picks a solid by index and one that types into
 * the entries, and the solid must be chosen first because choosing clears the figures. The
 * remaining slots cover tab order, hints, the decimal and unit menus, the tape record and the
 * reset when the page is entered again.
 */
#include "shell/pictures.h"
#include "shell/tape.h"
#include "window_fixture.h"
#include "ui_test_main.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QTabWidget>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace mensora;
using namespace mensora::testing;

// The volume page through the real window: solids chosen with the mouse,
// measurements typed, answers, messages and focus as the pupil meets them.
class VolumeWindowTest : public PageWindowTest {
    Q_OBJECT

public:
    // The page index can go to the base constructor before this object has any members of its own
    // because it is a static constant.
    VolumeWindowTest()
        : PageWindowTest(volumePageIndex)
    {
    }

private:
    // A zero-based tab index: the re-entry test passes the same value to the tab widget's
    // setCurrentIndex.
    static constexpr int volumePageIndex = 3;

    // Takes a zero-based entry but builds a one-based object name, so entry 0 is GOVinput1. The
    // solids' own names stay zero-based, as in GOVItem0 for the cube.
    static QString entryName(int entry) { return QStringLiteral("GOVinput%1").arg(entry + 1); }
    void choose(int index) { QTest::mouseClick(ui_->find(QStringLiteral("GOVItem%1").arg(index)), Qt::LeftButton); }
    // Clicks into each entry and types its text; an empty text leaves the
    // entry alone.
    void typeEntries(const QStringList& texts)
    {
        // The position in the list is the entry number even when a text is skipped, so {"1", "",
        // "3"} fills entries 1 and 3 and leaves a gap at 2.
        for (int i = 0; i < texts.size(); ++i) {
            if (texts[i].isEmpty())
                continue;
            // The click moves the focus as a pupil would, so the focus ends on the last entry that
            // was typed into. The answers test counts on this for the solids that leave the focus
            // alone.
            QWidget* entry = ui_->find(entryName(i));
            QTest::mouseClick(entry, Qt::LeftButton);
            QTest::keyClicks(entry, texts[i]);
        }
    }

private slots:
    // Column names and types must match the QFETCH lines of choosingASolid. Qt Test stores a plain
    // string literal as a QString, so literals fit the QString columns.
    void choosingASolid_data()
    {
        // This index picks the solid's button, and it is also the number the test uses to single
        // out the torus, which is row 9.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("diagram");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("descriptionStart");
        const QString height = QStringLiteral("h = perpendicular height");
        const QString length = QStringLiteral("l = length of base");
        const QString breadth = QStringLiteral("b = breadth of base");
        const QString radius = QStringLiteral("r = length of radius");
        // Barrel and torus share these captions, with the height first. The truncated cone has its
        // height last, so the order of figures in the other tables differs between these solids.
        const QStringList diameters = {height, u"d1 = smaller diameter"_s, u"d2 = greater diameter"_s};
        QTest::newRow("cube") << 0 << "Cube"
                              << "Volume of a Cube" << QStringList{u"a = length of any side"_s} << "Cube3"
                              << "FormulaImageD1"
                              << "\nA symmetrical block with all side lengths equal\nand made";
        QTest::newRow("cuboid") << 1 << "Cuboid" << "Volume of a Cuboid" << QStringList{height, length, breadth}
                                << "cuboid3" << "FormulaImageD2" << "\n\nA rectangular-shaped block";
        QTest::newRow("prism") << 2 << "Prism" << "Volume of a Prism" << QStringList{breadth, height, length} << "Prism3"
                               << "FormulaImageD3" << "\n\nAny geometric shape";
        QTest::newRow("pyramid") << 3 << "Pyramid" << "Volume of a Pyramid" << QStringList{breadth, height, length}
                                 << "Pyramid3" << "FormulaImageD4" << "\n\nA solid shape";
        QTest::newRow("cylinder") << 4 << "Cylinder" << "Volume of a Cylinder" << QStringList{radius, height}
                                  << "Cylinder3" << "FormulaImageD5" << "\n\nA shape with uniform area";
        QTest::newRow("sphere") << 5 << "Sphere" << "Volume of a Sphere" << QStringList{radius} << "Sphere3"
                                << "FormulaImageD6" << "\n\nA perfectly rounded";
        QTest::newRow("cone") << 6 << "Cone" << "Volume of a Cone" << QStringList{radius, height} << "Cone3"
                              << "FormulaImageD7" << "A geometric solid consisting of a plane base bounded by a closed\ncurve";
        QTest::newRow("truncated cone") << 7 << "Truncated Cone"
                                        << "Volume of a Truncated Cone"
                                        << QStringList{u"d1 = smaller radius"_s, u"d2 = greater radius"_s, height}
                                        << "TruncatedCone3"
                                        << "FormulaImageD8"
                                        << "A geometric solid";
        QTest::newRow("barrel") << 8 << "Barrel" << "Volume of a Barrel" << diameters << "barrel3" << "FormulaImageD9"
                                << "\n\nA cylinder type vessel";
        QTest::newRow("torus") << 9 << "Torus" << "Volume of a Torus" << diameters << "volumetorus" << "formulatorus2"
                               << "\n\nThe surface of a three-dimensional figure";
    }
    // Checks that a choice replaces everything left by the solid before it: title, captions,
    // number of entries, figures, pictures and description.
    void choosingASolid()
    {
        QFETCH(int, index);
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QFETCH(QString, diagram);
        QFETCH(QString, formula);
        QFETCH(QString, descriptionStart);
        // Another solid is chosen first and figures typed into it, so the empty entries checked
        // below show that the choice cleared them. The remainder wraps the torus round: (9 + 1) %
        // 10 gives the cube.
        choose((index + 1) % 10);
        typeEntries({u"7"_s, u"8"_s});
        choose(index);

        auto* button = ui_->find<QAbstractButton>(QStringLiteral("GOVItem%1").arg(index));
        QCOMPARE(button->text(), item);
        QVERIFY(button->isChecked());
        QCOMPARE(ui_->text("Name3"), title);
        for (int entry = 0; entry < 3; ++entry) {
            // The number of captions decides how many entries must show. A cylinder has two, so
            // entries 1 and 2 are visible and entry 3 is not.
            QCOMPARE(ui_->visible(entryName(entry)), entry < captions.size());
            QCOMPARE(ui_->text(entryName(entry)), QString());
            // value() gives an empty string past the end of the list, so a hidden entry must have
            // an empty caption too.
            QCOMPARE(ui_->text(QStringLiteral("GOVText%1").arg(entry + 1)), captions.value(entry));
        }
        QCOMPARE(ui_->text("GOVanswer"), QString());
        // The whole list is compared, so a picture left over from the previous solid fails the
        // test, as does a change from the order diagram, then formula.
        QCOMPARE(ui_->shownPictures(), (QStringList{diagram, formula}));
        // Only the start of the description is fixed, including its leading blank lines; the
        // wording further on can change without touching this table.
        QVERIFY(ui_->find<QTextEdit>("VolumeRichEdit")->toPlainText().startsWith(descriptionStart));
        QCOMPARE(ui_->focusName(), QStringLiteral("GOVinput1"));

        // A diagram is drawn at its own size, except the torus ring, which
        // is fitted to its box; a formula sits in the box on the right.
        const QRect diagramBox = ui_->find(diagram)->geometry();
        // The torus is held to a fixed box, while the other diagrams take their expected size from
        // the picture itself, so a redrawn one needs no new numbers here.
        if (index == 9)
            QCOMPARE(diagramBox, QRect(128, 56, 105, 105));
        else
            QCOMPARE(diagramBox, QRect(QPoint(130, 60), Pictures::get(diagram).size()));
        QCOMPARE(ui_->find(formula)->geometry(), index == 9 ? QRect(296, 72, 193, 81) : QRect(296, 64, 185, 81));
    }

    void answers_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("focusToEntryOne");
        QTest::newRow("cube") << 0 << QStringList{u"3"_s} << "27.00" << false;
        QTest::newRow("cuboid") << 1 << QStringList{u"2"_s, u"3"_s, u"4"_s} << "24.00" << false;
        // The prism is triangular: 2 × 3 × 4 / 2 = 12. The pyramid below divides the same product
        // by 3 and gives 8.
        QTest::newRow("prism") << 2 << QStringList{u"2"_s, u"3"_s, u"4"_s} << "12.00" << false;
        QTest::newRow("pyramid") << 3 << QStringList{u"2"_s, u"3"_s, u"4"_s} << "8.00" << false;
        QTest::newRow("cylinder") << 4 << QStringList{u"1"_s, u"1"_s} << "3.14" << false;
        QTest::newRow("sphere") << 5 << QStringList{u"3"_s} << "113.10" << false;
        QTest::newRow("cone") << 6 << QStringList{u"3"_s, u"4"_s} << "37.70" << true;
        // Figures follow the caption order, here both radii and then the height: π × 3 / 3 × (1 +
        // 2 + 4) = 7π, which is 21.99.
        QTest::newRow("truncated cone") << 7 << QStringList{u"1"_s, u"2"_s, u"3"_s} << "21.99" << true;
        // Height first, then the diameters: π × 12 / 12 × (2 × 2² + 1²) = 9π, which is 28.27.
        QTest::newRow("barrel") << 8 << QStringList{u"12"_s, u"1"_s, u"2"_s} << "28.27" << true;
        // The figures agree with one another: a ring between diameters 2 and 4 has a tube (4 - 2)
        // / 2 = 1 thick, equal to the height. With a mean radius of 1.5 the volume is 2π² × 1.5 ×
        // 0.5² = 7.40.
        QTest::newRow("torus") << 9 << QStringList{u"1"_s, u"2"_s, u"4"_s} << "7.40" << true;
    }
    void answers()
    {
        QFETCH(int, index);
        QFETCH(QStringList, entries);
        QFETCH(QString, answer);
        QFETCH(bool, focusToEntryOne);
        choose(index);
        typeEntries(entries);
        ui_->calculate();
        QCOMPARE(ui_->text("GOVanswer"), answer);
        // Solids 0 to 5 leave the focus on the last entry typed, while 6 to 9 send it back to
        // entry 1. This has to be checked before the clear below, which moves the focus to entry 1
        // for every row.
        QCOMPARE(ui_->focusName(), focusToEntryOne ? QStringLiteral("GOVinput1") : entryName(entries.size() - 1));

        // Clear empties the figures and keeps the solid.
        QTest::keyClick(ui_->window.get(), Qt::Key_I, Qt::AltModifier);
        QCOMPARE(ui_->text("GOVanswer"), QString());
        for (int entry = 0; entry < entries.size(); ++entry)
            QCOMPARE(ui_->text(entryName(entry)), QString());
        // The last entry in use still shows, so the page has not fallen back to the one-entry
        // cube.
        QVERIFY(ui_->visible(entryName(entries.size() - 1)));
        QVERIFY(ui_->find<QAbstractButton>(QStringLiteral("GOVItem%1").arg(index))->isChecked());
        QCOMPARE(ui_->focusName(), QStringLiteral("GOVinput1"));
    }

    // Each row leaves at least one entry empty and names the first gap. The barrel with only its
    // height typed lacks both diameters, yet is asked for the smaller one alone.
    void missingEntries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("cube") << 0 << QStringList{u""_s} << "Please input the length of any side!"
                              << "GOVinput1";
        // The same missing measurement can belong to different entries: the base length is entry 2
        // for the cuboid but entry 3 for the pyramid, following their captions.
        QTest::newRow("cuboid length") << 1 << QStringList{u"2"_s, u""_s, u"4"_s}
                                       << "Please input the length of the base!"
                                       << "GOVinput2";
        QTest::newRow("prism all empty") << 2 << QStringList{u""_s, u""_s, u""_s}
                                         << "Please input the breadth of the base!"
                                         << "GOVinput1";
        QTest::newRow("pyramid length") << 3 << QStringList{u"2"_s, u"3"_s, u""_s}
                                        << "Please input the length of the base!"
                                        << "GOVinput3";
        QTest::newRow("cylinder height") << 4 << QStringList{u"1"_s, u""_s} << "Please input the perpendicular height!"
                                         << "GOVinput2";
        QTest::newRow("sphere") << 5 << QStringList{u""_s} << "Please input the length of the radius!"
                                << "GOVinput1";
        QTest::newRow("cone radius") << 6 << QStringList{u""_s, u"4"_s} << "Please input the length of the radius!"
                                     << "GOVinput1";
        QTest::newRow("truncated cone all empty")
            << 7 << QStringList{u""_s, u""_s, u""_s} << "Please input the smaller radius!"
            << "GOVinput1";
        QTest::newRow("truncated cone greater")
            << 7 << QStringList{u"1"_s, u""_s, u"3"_s} << "Please input the greater radius!"
            << "GOVinput2";
        QTest::newRow("barrel smaller") << 8 << QStringList{u"12"_s, u""_s, u""_s}
                                        << "Please input the smaller diameter!"
                                        << "GOVinput2";
        QTest::newRow("barrel greater") << 8 << QStringList{u"12"_s, u"1"_s, u""_s}
                                        << "Please input the greater diameter!"
                                        << "GOVinput3";
        QTest::newRow("torus height") << 9 << QStringList{u""_s, u"2"_s, u"4"_s}
                                      << "Please input the perpendicular height!"
                                      << "GOVinput1";
        QTest::newRow("torus smaller") << 9 << QStringList{u"1"_s, u""_s, u""_s} << "Please input the smaller diameter!"
                                       << "GOVinput2";
        QTest::newRow("torus greater") << 9 << QStringList{u"1"_s, u"2"_s, u""_s}
                                       << "Please input the greater diameter!"
                                       << "GOVinput3";
    }
    void missingEntries()
    {
        QFETCH(int, index);
        QFETCH(QStringList, entries);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        choose(index);
        typeEntries(entries);
        // The catcher has to exist before the click, because the message box opens while the click
        // is being handled.
        BoxCatcher boxes;
        QTest::mouseClick(ui_->find("CalcButtonVolume"), Qt::LeftButton);
        // Comparing with a list of one also proves that a single box appeared, even when several
        // entries are empty.
        QCOMPARE(boxes.texts(), QStringList{message});
        QCOMPARE(boxes.boxes.value(0).caption, QStringLiteral("Information"));
        QCOMPARE(boxes.boxes.value(0).icon, QMessageBox::Information);
        QCOMPARE(ui_->focusName(), focus);
        QCOMPARE(ui_->text("GOVanswer"), QString());
        // A refused calculation must keep what was typed, so the pupil has only the gap to fill.
        for (int entry = 0; entry < entries.size(); ++entry)
            QCOMPARE(ui_->text(entryName(entry)), entries[entry]);
    }

    void tabOrderIsListThenEntries()
    {
        // The cuboid uses all three entries, so the Tab walk can pass through each of them.
        choose(1);
        QTest::keyClick(ui_->find("GOVinput1"), Qt::Key_Backtab);
        // Going back lands on the chosen solid's button, and one Tab from there leaves the list
        // for entry 1 instead of stepping to the next solid.
        QCOMPARE(ui_->focusName(), QStringLiteral("GOVItem1"));
        for (const char* next : {"GOVinput1", "GOVinput2", "GOVinput3"}) {
            // The key goes to whichever widget has the focus now, so each press starts where the
            // last one ended.
            QTest::keyClick(ui_->window->focusWidget(), Qt::Key_Tab);
            QCOMPARE(ui_->focusName(), QString::fromLatin1(next));
        }
        // Passing the focus through the list must not choose another solid.
        QCOMPARE(ui_->text("Name3"), QStringLiteral("Volume of a Cuboid"));
    }

    void onlyEntriesAndCalculateShowHints()
    {
        // The spaces at both ends of the hint are part of the expected text. All three entries are
        // checked, whether or not the current solid uses them.
        for (int entry = 0; entry < 3; ++entry)
            QCOMPARE(ui_->find(entryName(entry))->toolTip(), QStringLiteral(" Put your figure in here "));
        QCOMPARE(ui_->find("CalcButtonVolume")->toolTip(), QStringLiteral(" Click here to calculate "));
        QCOMPARE(ui_->find("ClearButtonVolume")->toolTip(), QString());
        QCOMPARE(ui_->find<QGroupBox>("GOV")->toolTip(), QString());
        for (int index = 0; index < 10; ++index)
            QCOMPARE(ui_->find(QStringLiteral("GOVItem%1").arg(index))->toolTip(), QString());
    }

    void decimalMenuRecalculatesThenFocusesEntryOne()
    {
        choose(6);
        typeEntries({u"3"_s, u"4"_s});
        ui_->calculate();
        // Calculating a cone already puts the focus on entry 1, so it is moved to entry 2 first;
        // otherwise the check after the menu choice would prove nothing.
        ui_->find("GOVinput2")->setFocus();
        ui_->find<QAction>("DP3")->trigger();
        // The volume is π × 3² × 4 / 3 = 12π, or 37.699 to three places where two places gave
        // 37.70. The menu choice alone refreshes the answer.
        QCOMPARE(ui_->text("GOVanswer"), QStringLiteral("37.699"));
        QCOMPARE(ui_->focusName(), QStringLiteral("GOVinput1"));

        // From the shape list, the focus move sets the page up again.
        ui_->find("GOVItem6")->setFocus(Qt::TabFocusReason);
        ui_->find<QAction>("DP2")->trigger();
        // The answer is now empty instead of back at 37.70, since setting the page up again clears
        // the entries and the result.
        QCOMPARE(ui_->text("GOVanswer"), QString());
        QCOMPARE(ui_->text("GOVinput1"), QString());
        QCOMPARE(ui_->focusName(), QStringLiteral("GOVinput1"));
    }

    // A unit chosen stands beside the answer, cubed, in a label of its own;
    // the answer field keeps the bare number and gives the label its room.
    // The record carries the units and the capacity.
    void unitStandsBesideTheAnswer()
    {
        // Measured before any unit is chosen, as the full-width reference for both the narrowed
        // field and its return at the end.
        const QRect fullAnswer = ui_->find("GOVanswer")->geometry();
        QVERIFY(!ui_->visible("GOVunit"));
        ui_->find<QAction>("UnitCM")->trigger();
        QVERIFY(ui_->find<QAction>("UnitCM")->isChecked());
        QVERIFY(!ui_->find<QAction>("UnitNone")->isChecked());
        choose(4);
        typeEntries({u"5"_s, u"20"_s});
        ui_->calculate();
        // π × 5² × 20 = 500π, which is 1570.80. The field holds no unit, so the number and the
        // label are checked apart.
        QCOMPARE(ui_->text("GOVanswer"), u"1570.80"_s);
        QCOMPARE(ui_->text("GOVunit"), u"cm\u00b3"_s);
        QVERIFY(ui_->visible("GOVunit"));
        const QRect answer = ui_->find("GOVanswer")->geometry();
        const QRect unit = ui_->find("GOVunit")->geometry();
        QCOMPARE(answer.left(), fullAnswer.left());
        // QRect::right() is the last column inside the rectangle, so a strict comparison means the
        // field and the label share no pixel.
        QVERIFY(answer.right() < unit.left());
        QVERIFY(unit.right() <= ui_->find("Shape3")->geometry().right());

        // Work queued by the calculation is run here, before the tape is read.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // A failed QVERIFY leaves the test at once, so the next line never dereferences a null
        // tape.
        QVERIFY(ui_->window->tape());
        const TapeRecord& record = ui_->window->tape()->records().back();
        QCOMPARE(QString::fromStdString(record.measures), u"r = 5 cm; h = 20 cm"_s);
        QCOMPARE(QString::fromStdString(record.answer), u"1570.80"_s);
        QCOMPARE(QString::fromStdString(record.unit), u"cm\u00b3"_s);
        // Only the end of the working is fixed. A litre is 1000 cm³, so 1570.80 cm³ gives 1.57 l.
        // On failure the whole working is printed.
        QVERIFY2(record.working.ends_with("\n*\u2248 1570.80 cm\u00b3\nCapacity \u2248 1.57 l"), record.working.c_str());

        // No unit: the label goes and the answer has all its room again.
        ui_->find<QAction>("UnitNone")->trigger();
        QVERIFY(!ui_->visible("GOVunit"));
        QCOMPARE(ui_->find("GOVanswer")->geometry(), fullAnswer);
    }

    void reenteringThePageStartsFromTheCube()
    {
        // The torus differs from the cube in title, pictures and number of entries, so anything
        // kept by mistake will show.
        choose(9);
        typeEntries({u"1"_s, u"2"_s, u"4"_s});
        ui_->calculate();
        auto* pages = ui_->find<QTabWidget>("PageControl");
        pages->setCurrentIndex(4);
        // Leaving the page changes nothing on it: the torus title is still there, and the reset
        // comes only on the way back in.
        QCOMPARE(ui_->text("Name3"), QStringLiteral("Volume of a Torus"));
        pages->setCurrentIndex(volumePageIndex);
        QVERIFY(ui_->find<QAbstractButton>("GOVItem0")->isChecked());
        QCOMPARE(ui_->text("Name3"), QStringLiteral("Volume of a Cube"));
        QCOMPARE(ui_->text("GOVText1"), QStringLiteral("a = length of any side"));
        QCOMPARE(ui_->text("GOVText2"), QString());
        QCOMPARE(ui_->text("GOVinput1"), QString());
        QCOMPARE(ui_->text("GOVanswer"), QString());
        QVERIFY(!ui_->visible("GOVinput2"));
        QVERIFY(!ui_->visible("GOVinput3"));
        QCOMPARE(ui_->shownPictures(), (QStringList{u"Cube3"_s, u"FormulaImageD1"_s}));
        QCOMPARE(ui_->focusName(), QStringLiteral("GOVinput1"));
    }
};

// The class carries Q_OBJECT inside a .cpp file, so its generated moc code is included below,
// after the class is fully defined.
MENSORA_UI_TEST_MAIN(VolumeWindowTest)
#include "volume_window_test.moc"
