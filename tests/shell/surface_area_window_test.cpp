/*
 * Checks the surface-area page as a user meets it: what choosing a solid shows, which answer
 * Calculate gives, which box asks for a missing measure, and how the title, the pictures and the
 * tape follow the option box. The tests work on the window held in ui_, and the steps build on
 * each other: a click on a solid empties the entries, so the measures are typed after it. The tick
 * of an option box is state that lasts longer than the choice of a solid, and several tests depend
 * on that. The language test replaces the window, because its texts have to be made under the
 * chosen language.
 */
#include "language_checks.h"
#include "shell/page_controls.h"
#include "shell/tape.h"
#include "window_fixture.h"
#include "ui_test_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QTabWidget>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace mensora;
using namespace mensora::testing;

// The surface-area page of the main window, driven by real key and mouse
// events.
class SurfaceAreaWindowTest : public PageWindowTest {
    Q_OBJECT

public:
    // The page's index, the same one that the tab control uses when a test below leaves the page
    // and comes back.
    SurfaceAreaWindowTest()
        : PageWindowTest(2)
    {
    }

private:
    // Entries count from 1, while the solids in clickShape() count from 0.
    QLineEdit* entry(int number) const { return ui_->find<QLineEdit>(QStringLiteral("GOSAinput%1").arg(number)); }
    void clickShape(int index) { QTest::mouseClick(ui_->find(QStringLiteral("GOSAItem%1").arg(index)), Qt::LeftButton); }
    // The option box of a solid: the cylinder's and the cone's.
    static QString optionOf(int index) { return index == 4 ? u"WithEnds"_s : index == 6 ? u"WithBase"_s : u""_s; }

private slots:
    void choosingASolidSetsThePageUp_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("diagram");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QRect>("formulaBox");
        QTest::addColumn<QString>("description");
        const QString height = u"h = perpendicular height"_s, radius = u"r = length of radius"_s;
        const QString length = u"l = length of base"_s, breadth = u"b = breadth of base"_s;
        const QRect middle(296, 64, 185, 81), left(288, 64, 185, 81);
        // The captions are padded with empty texts to three, because the test reads captions[0] to
        // captions[2] for every solid.
        QTest::newRow("cube") << 0 << "Surface Area of a Cube" << QStringList{u"a = length of any side"_s, u""_s, u""_s}
                              << 1 << "cube2"
                              << "FormulaImageC1" << middle
                              << "\nA symmetrical block with all side lengths equal\nand made up of six square faces.";
        // The order of the captions is the order of the entries, and it differs between solids:
        // height, length, breadth here, but breadth, height, length for the prism. The measures in
        // the answer test follow the same order.
        QTest::newRow("cuboid") << 1 << "Surface Area of a Cuboid" << QStringList{height, length, breadth} << 3
                                << "cuboid2" << "FormulaImageC2" << QRect(288, 64, 201, 81)
                                << "\n\nA rectangular-shaped block made up of six rectangular faces.";
        QTest::newRow("prism") << 2 << "Surface Area of a Prism" << QStringList{breadth, height, length} << 3
                               << "prism2" << "FormulaImageC3" << QRect(291, 64, 211, 81)
                               << "\n\nAny geometric shape that has a uniform area of cross-section.";
        QTest::newRow("pyramid") << 3 << "Surface Area of a Pyramid" << QStringList{breadth, height, u""_s} << 2
                                 << "Pyramid2"
                                 << "FormulaImageC4" << middle
                                 << "\n\nA solid shape with a flat base and sides meeting at a vertex.";
        QTest::newRow("cylinder") << 4 << "Curved Surface Area of a Cylinder" << QStringList{radius, height, u""_s} << 2
                                  << "cylinder2wo"
                                  << "FormulaImageC5" << middle
                                  << "\n\nA shape with uniform area of cross-section and circular ends.";
        QTest::newRow("sphere") << 5 << "Surface Area of a Sphere" << QStringList{radius, u""_s, u""_s} << 1
                                << "sphere2"
                                << "FormulaImageC6" << middle << "\n\nA perfectly rounded 3-D geometric solid.";
        QTest::newRow("cone") << 6 << "Curved Surface Area of a Cone" << QStringList{radius, height, u""_s} << 2 << "Cone2"
                              << "FormulaImageC7" << left
                              << "A geometric solid consisting of a plane base bounded by a closed\n"
                                 "curve, usually a circle or an ellipse, every point of which is joined to a\n"
                                 "fixed point, the vertex, lying outside the plane of the base. A right\n"
                                 "circular cone has a vertex perpendicularly above or below the centre\n"
                                 "of a circular base.";
        QTest::newRow("torus") << 7 << "Surface Area of a Torus" << QStringList{radius, height, u""_s} << 2 << "satorus"
                               << "TorusImage1" << middle
                               << "\n\nThe surface of a three-dimensional figure shaped like a doughnut.";
    }
    void choosingASolidSetsThePageUp()
    {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QFETCH(int, entries);
        QFETCH(QString, diagram);
        QFETCH(QString, formula);
        QFETCH(QRect, formulaBox);
        QFETCH(QString, description);

        // Gives the click something to clear; without it the check for empty entries would pass on
        // an untouched page. The page opens on the cube, so the cube's row also shows that
        // choosing the same solid again empties the entries.
        QTest::keyClicks(entry(1), u"5"_s);
        clickShape(index);
        // Goes through all eight solids, so a second button left checked is noticed as well.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(ui_->find<QAbstractButton>(QStringLiteral("GOSAItem%1").arg(i))->isChecked(), i == index);
        QCOMPARE(ui_->text("Name2"), title);
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(ui_->text(QStringLiteral("GOSAText%1").arg(i)), captions[i - 1]);
            // isVisibleTo() asks whether the entry would show along with the window, so a hidden
            // entry is told apart from a window that is not on screen itself.
            QCOMPARE(entry(i)->isVisibleTo(ui_->window.get()), i <= entries);
            QCOMPARE(entry(i)->text(), QString());
        }
        // For a solid without an option, optionOf() gives an empty text that equals neither name,
        // so both boxes have to be hidden. A cylinder shows WithEnds only, a cone WithBase only.
        for (const QString& option : {u"WithEnds"_s, u"WithBase"_s}) {
            QCOMPARE(ui_->visible(option), option == optionOf(index));
            QVERIFY(!ui_->find<QCheckBox>(option)->isChecked());
        }
        if (!optionOf(index).isEmpty()) {
            auto* box = ui_->find<QCheckBox>(optionOf(index));
            QCOMPARE(box->text(), index == 4 ? QStringLiteral("with ends") : QStringLiteral("with base"));
            QCOMPARE(box->geometry(), QRect(416, 12, 73, 17));
        }
        // The whole list is compared, so a picture left over from the solid before would fail
        // here.
        QCOMPARE(ui_->shownPictures(), (QStringList{diagram, formula}));

        // A diagram at its own size, the torus in its square box; the formula
        // centred in its box.
        auto* shownDiagram = ui_->find<PictureBox>(diagram);
        // The torus is held to 105 by 105 whatever size its image has, and its corner lies 2
        // pixels further left and 4 higher than that of the other diagrams.
        const QSize diagramSize = index == 7 ? QSize(105, 105) : shownDiagram->image().size();
        QCOMPARE(shownDiagram->geometry(), QRect(index == 7 ? QPoint(128, 56) : QPoint(130, 60), diagramSize));
        auto* shownFormula = ui_->find<PictureBox>(formula);
        QCOMPARE(shownFormula->geometry(), formulaBox);
        // The box has a fixed width, 185 for the cube, and a wider image would not fit into it.
        QVERIFY(shownFormula->image().width() <= shownFormula->width());

        QCOMPARE(ui_->find<QTextEdit>("SAreaRichEdit")->toPlainText(), description);
        QCOMPARE(ui_->focusName(), QStringLiteral("GOSAinput1"));
    }

    void calculateShowsTheAnswer_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("answer");
        // Six faces of 3 × 3 make 54.
        QTest::newRow("cube") << 0 << false << QStringList{u"3"_s} << "54.00";
        // h = 2, l = 3, b = 4: 2 × (2 × 3 + 2 × 4 + 3 × 4) = 52.
        QTest::newRow("cuboid") << 1 << false << QStringList{u"2"_s, u"3"_s, u"4"_s} << "52.00";
        // A prism with an isosceles triangle as its end: b = 2 and h = 3 give slanted sides of
        // √(1² + 3²) = 3.162. The two ends make 6, the three long faces (2 + 2 × 3.162) × 4 =
        // 33.30, together 39.30.
        QTest::newRow("prism") << 2 << false << QStringList{u"2"_s, u"3"_s, u"4"_s} << "39.30";
        // A square base of 2 × 2 = 4 and four triangles of ½ × 2 × √(3² + 1²) = 3.162 each,
        // together 16.65.
        QTest::newRow("pyramid") << 3 << false << QStringList{u"2"_s, u"3"_s} << "16.65";
        // The curved surface alone: 2π × 2 × 5 = 62.83. The two ends in the next row add 2 × π ×
        // 2² = 25.13, which makes 87.96.
        QTest::newRow("cylinder") << 4 << false << QStringList{u"2"_s, u"5"_s} << "62.83";
        QTest::newRow("cylinder with ends") << 4 << true << QStringList{u"2"_s, u"5"_s} << "87.96";
        QTest::newRow("sphere") << 5 << false << QStringList{u"3"_s} << "113.10";
        // r = 3 and h = 4 give a slant height of 5, so the curved surface is π × 3 × 5 = 47.12.
        // The base adds π × 3² = 28.27 and brings the next row to 75.40.
        QTest::newRow("cone") << 6 << false << QStringList{u"3"_s, u"4"_s} << "47.12";
        QTest::newRow("cone with base") << 6 << true << QStringList{u"3"_s, u"4"_s} << "75.40";
        // Here h is the full thickness of the tube, so its radius is 1: 4π² × 5 × 1 = 197.39.
        QTest::newRow("torus") << 7 << false << QStringList{u"5"_s, u"2"_s} << "197.39";
    }
    void calculateShowsTheAnswer()
    {
        QFETCH(int, index);
        QFETCH(bool, ticked);
        QFETCH(QStringList, texts);
        QFETCH(QString, answer);

        clickShape(index);
        // The tick comes before the measures are typed, and it swaps both the diagram and the
        // formula at once, before anything is calculated.
        if (ticked) {
            QTest::mouseClick(ui_->find(optionOf(index)), Qt::LeftButton);
            QVERIFY(ui_->find<QCheckBox>(optionOf(index))->isChecked());
            QCOMPARE(ui_->shownPictures(),
                index == 4 ? (QStringList{u"cylinder2w"_s, u"FormulaImageC5b"_s})
                           : (QStringList{u"Cone2b"_s, u"FormulaImageC7b"_s}));
        }
        for (int i = 0; i < texts.size(); ++i)
            QTest::keyClicks(entry(i + 1), texts[i]);
        // A click on the last entry in use fixes where the focus is before Calculate, so the check
        // at the end can tell a solid that leaves it there from one that moves it.
        QLineEdit* last = entry(static_cast<int>(texts.size()));
        QTest::mouseClick(last, Qt::LeftButton);
        BoxCatcher boxes;
        ui_->calculate();
        QCOMPARE(ui_->text("GOSAanswer"), answer);
        // A complete set of measures must raise no box at all.
        QCOMPARE(boxes.texts(), QStringList());
        // Only the sphere, the cone and the torus take the focus back to
        // entry 1.
        const bool backToFirst = index == 5 || index == 6 || index == 7;
        QCOMPARE(ui_->focusName(), backToFirst ? QStringLiteral("GOSAinput1") : last->objectName());
    }

    void missingInputsAreReportedInOrder_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("messages");
        const QString radius = u"Please input the length of the radius!"_s;
        const QString height = u"Please input the perpendicular height!"_s;
        // The texts are compared letter by letter, and they are not uniform: the prism asks for
        // the "breadth of base", the cuboid and the pyramid for the "breadth of the base".
        QTest::newRow("cube") << 0 << QStringList{u"Please input the length of any side!"_s};
        QTest::newRow("cuboid") << 1
                                << QStringList{height, u"Please input the length of the base!"_s,
                                       u"Please input the breadth of the base!"_s};
        QTest::newRow("prism") << 2
                               << QStringList{u"Please input the breadth of base!"_s, height,
                                      u"Please input the length of the base!"_s};
        QTest::newRow("pyramid") << 3 << QStringList{u"Please input the breadth of the base!"_s, height};
        QTest::newRow("cylinder") << 4 << QStringList{radius, height};
        QTest::newRow("sphere") << 5 << QStringList{radius};
        QTest::newRow("cone") << 6 << QStringList{radius, height};
        QTest::newRow("torus") << 7 << QStringList{radius, height};
    }
    void missingInputsAreReportedInOrder()
    {
        QFETCH(int, index);
        QFETCH(QStringList, messages);

        clickShape(index);
        BoxCatcher boxes;
        // Each Calculate reports only the first entry still empty, and the caught texts add up.
        // For the cuboid the list grows from the height to height and length, then to all three,
        // as one entry is filled after each box.
        for (int step = 0; step < messages.size(); ++step) {
            ui_->calculate();
            QCOMPARE(boxes.texts(), messages.mid(0, step + 1));
            // last() needs a list that is not empty; the comparison above leaves the test if no
            // box was caught.
            QCOMPARE(boxes.boxes.last().caption, QStringLiteral("Information"));
            QCOMPARE(boxes.boxes.last().icon, QMessageBox::Information);
            QCOMPARE(ui_->focusName(), entry(step + 1)->objectName());
            QCOMPARE(ui_->text("GOSAanswer"), QString());
            // 7 suits every solid, even the torus, whose h may not exceed 2r: 7 is below 14.
            QTest::keyClicks(entry(step + 1), u"7"_s);
        }
        // With every entry filled, one more Calculate has to add no box and show an answer.
        ui_->calculate();
        QCOMPARE(boxes.texts(), messages);
        QVERIFY(!ui_->text("GOSAanswer").isEmpty());
    }

    void arrowKeysThenCalculateUseTheNewSolid()
    {
        // Typed while the cube is chosen. The arrow key does not clear it as a click on a solid
        // would, so this 3 later counts as the cuboid's height.
        QTest::keyClicks(entry(1), u"3"_s);
        auto* cube = ui_->find("GOSAItem0");
        cube->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cube, Qt::Key_Down);
        QVERIFY(ui_->find<QAbstractButton>("GOSAItem1")->isChecked());
        // The arrow key checks the cuboid's button but leaves the page set up for the cube;
        // Calculate is what brings the page up to date.
        QCOMPARE(ui_->text("Name2"), QStringLiteral("Surface Area of a Cube"));

        BoxCatcher boxes;
        ui_->calculate();
        // The height is not asked for, as entry 1 still holds the 3. The first measure missing is
        // the cuboid's second, the length.
        QCOMPARE(boxes.texts(), QStringList{u"Please input the length of the base!"_s});
        // Entry 2 was hidden, so entry 1 takes the focus.
        QCOMPARE(ui_->focusName(), QStringLiteral("GOSAinput1"));
        QCOMPARE(ui_->text("Name2"), QStringLiteral("Surface Area of a Cuboid"));
        // Shows that the page was set up for the cuboid although its first Calculate gave no
        // answer.
        QVERIFY(ui_->visible("GOSAinput3"));
    }

    // Unticked, the answer is the curved surface alone, which every
    // language names apart from the whole surface: the title follows the
    // box, and each record of the working keeps the title it was shown under
    // and says in its measures whether the ends or the base were counted in.
    void titleFollowsTheOptionBox_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("unticked");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("leftOut"); // the record's words for the box unticked
        QTest::addColumn<QString>("countedIn"); // and ticked
        // QTest turns plain literals in a row into QString, reading them as UTF-8, so the accented
        // titles need this file to be saved as UTF-8.
        QTest::newRow("en cylinder") << "en" << 4 << "with ends" << "Curved Surface Area of a Cylinder" << "Surface Area of a Cylinder"
                                     << "without ends" << "with ends";
        QTest::newRow("en cone") << "en" << 6 << "with base" << "Curved Surface Area of a Cone" << "Surface Area of a Cone"
                                 << "without base" << "with base";
        QTest::newRow("de cylinder") << "de" << 4 << "Oberfläche" << "Mantelfläche eines Zylinders" << "Oberfläche eines Zylinders"
                                     << "ohne Grund- und Deckfläche" << "mit Grund- und Deckfläche";
        QTest::newRow("de cone") << "de" << 6 << "Oberfläche" << "Mantelfläche eines Kegels" << "Oberfläche eines Kegels"
                                 << "ohne Grundfläche" << "mit Grundfläche";
        QTest::newRow("fr cylinder") << "fr" << 4 << "aire totale" << "Aire latérale d'un cylindre" << "Aire d'un cylindre"
                                     << "sans les bases" << "avec les deux bases";
        QTest::newRow("fr cone") << "fr" << 6 << "aire totale" << "Aire latérale d'un cône" << "Aire d'un cône"
                                 << "sans la base" << "avec la base";
        QTest::newRow("es cylinder") << "es" << 4 << "área total" << "Área lateral de un cilindro" << "Área de un cilindro"
                                     << "sin las bases" << "con las dos bases";
        QTest::newRow("es cone") << "es" << 6 << "área total" << "Área lateral de un cono" << "Área de un cono"
                                 << "sin la base" << "con la base";
    }
    void titleFollowsTheOptionBox()
    {
        QFETCH(QString, language);
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, unticked);
        QFETCH(QString, ticked);
        QFETCH(QString, leftOut);
        QFETCH(QString, countedIn);
        // The old window goes first, then the language is installed, and only then is the new
        // window built, so that all its texts are made in that language. Pointers to controls have
        // to be fetched after this.
        ui_.reset();
        const LanguageScope scope(language);
        QVERIFY(scope.installed);
        ui_ = std::make_unique<PageWindow>(2);
        auto* box = ui_->find<QCheckBox>(optionOf(index));
        const auto calculate = [&] {
            // The accelerator differs from language to language; the button does not.
            QTest::mouseClick(ui_->find("CalcButtonSArea"), Qt::LeftButton);
            // The record is added once the answer is shown.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        };

        clickShape(index);
        QCOMPARE(box->text(), caption);
        QCOMPARE(ui_->text("Name2"), unticked);
        QTest::keyClicks(entry(1), u"2"_s);
        QTest::keyClicks(entry(2), u"5"_s);
        // Makes the first record, under the title for the box unticked.
        calculate();
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(ui_->text("Name2"), ticked);
        // The second record. The tick left the 2 and the 5 in the entries, so nothing has to be
        // typed again.
        calculate();

        // Another solid and back: the box keeps its tick, the title with it.
        clickShape(3);
        clickShape(index);
        QCOMPARE(ui_->text("Name2"), ticked);
        // Unticks by keyboard where the mouse ticked before; the title has to follow both ways. No
        // Calculate comes after this, so the tape stays at two records.
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!box->isChecked());
        QCOMPARE(ui_->text("Name2"), unticked);

        QStringList recorded;
        QStringList measures;
        // The tape is reached through a pointer, which has to be there before the loop uses it.
        QVERIFY(ui_->window->tape());
        for (const TapeRecord& record : ui_->window->tape()->records()) {
            recorded << QString::fromStdString(record.shape);
            measures << QString::fromStdString(record.measures);
        }
        // The box is unticked by now, yet the second record still has the ticked title: records
        // are not rewritten when the page changes.
        QCOMPARE(recorded, (QStringList{unticked, ticked}));
        // The measures end in the words for the option, so the first English cylinder record reads
        // "r = 2; h = 5; without ends".
        QCOMPARE(measures, (QStringList{u"r = 2; h = 5; "_s + leftOut, u"r = 2; h = 5; "_s + countedIn}));
        // ui_ belongs to the test object and would outlive the local scope, so the window is
        // destroyed here, while its language is still installed.
        ui_.reset();
    }

    void optionTickOutlivesOtherSolidsAndThePage()
    {
        clickShape(4);
        QTest::keyClicks(entry(1), u"2"_s);
        QTest::keyClicks(entry(2), u"5"_s);
        ui_->calculate();
        QCOMPARE(ui_->text("GOSAanswer"), QStringLiteral("62.83"));
        QTest::mouseClick(ui_->find("WithEnds"), Qt::LeftButton);
        QCOMPARE(ui_->shownPictures(), (QStringList{u"cylinder2w"_s, u"FormulaImageC5b"_s}));
        // The tick changes the pictures at once but not the answer: 62.83 is still the curved
        // surface until Calculate is used again. The focus moves to entry 1.
        QCOMPARE(ui_->text("GOSAanswer"), QStringLiteral("62.83"));
        QCOMPARE(ui_->focusName(), QStringLiteral("GOSAinput1"));

        clickShape(3);
        QVERIFY(!ui_->visible("WithEnds"));
        QCOMPARE(ui_->shownPictures(), (QStringList{u"Pyramid2"_s, u"FormulaImageC4"_s}));
        auto* pages = ui_->find<QTabWidget>("PageControl");
        // Leaving the page and coming back puts it on the cube again, whichever solid was chosen
        // before.
        pages->setCurrentIndex(3);
        pages->setCurrentIndex(2);
        QCOMPARE(ui_->text("Name2"), QStringLiteral("Surface Area of a Cube"));
        QCOMPARE(ui_->shownPictures(), (QStringList{u"cube2"_s, u"FormulaImageC1"_s}));

        clickShape(4);
        QVERIFY(ui_->visible("WithEnds"));
        // The tick was neither dropped while the pyramid hid the box nor by the change of pages,
        // and the pictures with ends come back with it.
        QVERIFY(ui_->find<QCheckBox>("WithEnds")->isChecked());
        QCOMPARE(ui_->shownPictures(), (QStringList{u"cylinder2w"_s, u"FormulaImageC5b"_s}));
        QTest::keyClicks(entry(1), u"2"_s);
        QTest::keyClicks(entry(2), u"5"_s);
        ui_->calculate();
        // The same 2 and 5 as at the start now give 62.83 + 25.13 = 87.96, so the kept tick counts
        // in the calculation too and not just in the display.
        QCOMPARE(ui_->text("GOSAanswer"), QStringLiteral("87.96"));
        QTest::keyClick(ui_->window.get(), Qt::Key_I, Qt::AltModifier);
        QCOMPARE(entry(1)->text(), QString());
        QVERIFY(ui_->find<QCheckBox>("WithEnds")->isChecked());
    }
};

MENSORA_UI_TEST_MAIN(SurfaceAreaWindowTest)
#include "surface_area_window_test.moc"
