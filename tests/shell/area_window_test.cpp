#include "window_fixture.h"
#include "ui_test_main.h"

#include <QAbstractButton>
#include <QTabWidget>

using namespace mensora;
using namespace mensora::testing;

// The area page through the real window: shapes chosen with the mouse,
// measurements typed, answers and messages as the pupil sees them.
class AreaWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PageWindow> ui_;

    void choose(int index) { QTest::mouseClick(ui_->find(QStringLiteral("GOAItem%1").arg(index)), Qt::LeftButton); }
    void typeEntries(const QStringList& texts)
    {
        for (int i = 0; i < texts.size(); ++i)
            QTest::keyClicks(ui_->find(QStringLiteral("GOAinput%1").arg(i + 1)), texts[i]);
    }

private slots:
    void init() { ui_ = std::make_unique<PageWindow>(1); }
    void cleanup() { ui_.reset(); }

    void choosingAShape_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("pictures");
        QTest::newRow("circle") << 0 << "Area of a Circle" << QStringList{"r = length of radius"}
                                << QStringList{"areacircle", "FormulaImageB1"};
        QTest::newRow("sector") << 1 << "Area of a Sector" << QStringList{"a = angle of sector", "r = length of radius"}
                                << QStringList{"areaSector", "FormulaImageB2"};
        QTest::newRow("ellipse") << 2 << "Area of an Ellipse" << QStringList{"a = short diameter", "b = long diameter"}
                                 << QStringList{"areaellipse", "FormulaImageB3"};
        QTest::newRow("square") << 3 << "Area of a Square" << QStringList{"a = length of any side"}
                                << QStringList{"areasquare", "FormulaImageB4"};
        QTest::newRow("rectangle") << 4 << "Area of a Rectangle"
                                   << QStringList{"b = length of base", "h = perpendicular height"}
                                   << QStringList{"arearectangle", "FormulaImageB5"};
        QTest::newRow("parallelogram") << 5 << "Area of a Parallelogram"
                                       << QStringList{"b = length of base", "h = perpendicular height"}
                                       << QStringList{"areaparallelogram", "FormulaImageB6"};
        QTest::newRow("triangle") << 6 << "Area of a Triangle"
                                  << QStringList{"b = length of base", "h = perpendicular height"}
                                  << QStringList{"areatriangle", "FormulaImageB7"};
        QTest::newRow("trapezium") << 7 << "Area of a Trapezium"
                                   << QStringList{"b1 = length of top", "b2 = length of bottom", "h = perpendicular height"}
                                   << QStringList{"areatrapezium", "FormulaImageB8"};
        QTest::newRow("rhombus") << 8 << "Area of a Rhombus" << QStringList{"a = length of d1", "b = length of d2"}
                                 << QStringList{"arearhombus", "area1_2d1d2form"};
        QTest::newRow("torus") << 9 << "Area of a Torus" << QStringList{"a = length of d1", "b = length of d2"}
                               << QStringList{"areatorus", "FormulaImageB9"};
    }
    void choosingAShape()
    {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, pictures);
        typeEntries({"7"});
        choose(index);
        QCOMPARE(ui_->text("Name1"), title);
        for (int entry = 0; entry < 3; ++entry) {
            const QString name = QStringLiteral("GOAinput%1").arg(entry + 1);
            QCOMPARE(ui_->visible(name), entry < captions.size());
            QCOMPARE(ui_->text(name), QString());
            QCOMPARE(ui_->text(QStringLiteral("GOAText%1").arg(entry + 1)), captions.value(entry));
        }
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
        QTest::newRow("circle") << 0 << QStringList{"10"} << "314.16";
        QTest::newRow("sector") << 1 << QStringList{"45", "10"} << "39.27";
        QTest::newRow("ellipse") << 2 << QStringList{"2", "4"} << "6.28";
        QTest::newRow("square") << 3 << QStringList{"3"} << "9.00";
        QTest::newRow("triangle") << 6 << QStringList{"3", "4"} << "6.00";
        QTest::newRow("trapezium") << 7 << QStringList{"2", "4", "3"} << "9.00";
        QTest::newRow("rhombus") << 8 << QStringList{"3", "4"} << "6.00";
        QTest::newRow("torus") << 9 << QStringList{"2", "4"} << "29.61";
    }
    void answers()
    {
        QFETCH(int, index);
        QFETCH(QStringList, entries);
        QFETCH(QString, answer);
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
        QTest::newRow("all empty") << QStringList{"", "", ""} << "Please input the length of the top!" << "GOAinput1";
        QTest::newRow("bottom missing") << QStringList{"1", "", ""} << "Please input the length of the base!" << "GOAinput2";
        QTest::newRow("height missing") << QStringList{"1", "2", ""} << "Please input the perpendicular height!" << "GOAinput3";
    }
    void messagesInOrder()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        choose(7);
        typeEntries(entries);
        BoxCatcher boxes;
        QTest::mouseClick(ui_->find("CalcButtonArea"), Qt::LeftButton);
        QCOMPARE(boxes.texts(), QStringList{message});
        QCOMPARE(boxes.boxes.value(0).caption, QStringLiteral("Information"));
        QCOMPARE(ui_->focusName(), focus);
        QCOMPARE(ui_->text("GOAanswer"), QString());
    }

    void tabbingOutOfTheListSetsUpAgain()
    {
        typeEntries({"5"});
        ui_->calculate();
        QCOMPARE(ui_->text("GOAanswer"), QStringLiteral("78.54"));
        QTest::keyClick(ui_->find("GOAinput1"), Qt::Key_Tab);
        QCOMPARE(ui_->focusName(), QStringLiteral("GOAItem0"));
        QTest::keyClick(ui_->find("GOAItem0"), Qt::Key_Tab);
        QCOMPARE(ui_->text("GOAinput1"), QString());
        QCOMPARE(ui_->text("GOAanswer"), QString());
    }

    void reenteringThePageStartsFromTheCircle()
    {
        choose(4);
        typeEntries({"3", "4"});
        auto* pages = ui_->find<QTabWidget>("PageControl");
        pages->setCurrentIndex(4);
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
