/*
 * Drives the calculator's window with key and mouse events and compares what its widgets then
 * show, so that each language is seen to read and write numbers with its own decimal mark. Each
 * test is a pair of slots: the one ending in _data fills a table, and Qt Test runs the other once
 * for each row, which fetches its columns by name and type. A run installs the row's language
 * first and builds its window after that; destruction goes the other way round, so the window is
 * gone before the language is removed.
 */
#include "language_checks.h"
#include "window_fixture.h"
#include "ui_test_main.h"

#include "layouts/page_layout.h"
#include "shell/tape.h"
#include "shell/working_form.h"

#include <QClipboard>
#include <QListView>

using namespace Qt::StringLiterals;
using namespace mensora;
using namespace mensora::testing;

// One calculation on each page of the German window, by keyboard and by
// mouse, reaching the answers the English window reaches; how each language
// types, pastes and shows its numbers.
class GermanWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Makes 16 rows: two languages, four shapes, two ways of input. The values streamed into a row
    // must keep the order and the types of the columns added here.
    void calculation_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<QString>("language");
        struct Row {
            const char* name;
            int page;
            int shape;
            const char* entries; // separated by blanks
            const char* answer;
        };
        // The shape is a place in the page's list counted from 0, so the trapezium's 7 is also the
        // number of Down presses that reach it. By hand the answers are 10 / π = 3.18, (2 + 4) / 2
        // × 3 = 9, π × 3 × 5 = 47.12 with the slant 5 got from 3 and 4, and π × 3 / 3 × (1 + 2 +
        // 4) = 21.99.
        const Row rows[] = {
            {"diameter", 0, 1, "10", "3.18"},
            {"trapezium", 1, 7, "2 4 3", "9.00"},
            {"cone", 2, 6, "3 4", "47.12"},
            {"truncated cone", 3, 7, "1 2 3", "21.99"},
        };
        // English alongside, to show the same steps reach the same answers
        // there; German shows them with the comma.
        const auto answerIn = [](const char* language, const char* answer) {
            const QString english = QString::fromLatin1(answer);
            // replace() changes the string it is called on, so it works on a copy of the const
            // one: "3.18" becomes "3,18".
            return qstrcmp(language, "en") == 0 ? english : QString(english).replace(u'.', u',');
        };
        for (const char* language : {"de", "en"}) {
            for (const Row& row : rows) {
                for (const bool byKeyboard : {true, false}) {
                    QTest::addRow("%s %s by %s", language, row.name, byKeyboard ? "keyboard" : "mouse")
                        << row.page << row.shape << QString::fromLatin1(row.entries).split(u' ')
                        << answerIn(language, row.answer) << byKeyboard << QString::fromLatin1(language);
                }
            }
        }
    }
    // Both ways of input must choose the shape, fill the entries in order and calculate; they meet
    // again at the same two checks, the chosen shape and the answer.
    void calculation()
    {
        QFETCH(int, page);
        QFETCH(int, shape);
        QFETCH(QStringList, entries);
        QFETCH(QString, answer);
        QFETCH(bool, byKeyboard);
        QFETCH(QString, language);
        const LanguageScope scope(language);
        QVERIFY(scope.installed);
        PageWindow ui(page);
        // The object names come from the page's own layout, which lets one test body serve all
        // four pages of the table.
        const PageNames& names = pageLayout(ui.window->calculator().definition(page)).names;
        // A string_view need not end in a null character, so its length is passed along with its
        // data.
        const auto name = [](std::string_view view) { return QString::fromLatin1(view.data(), static_cast<qsizetype>(view.size())); };
        // Shape items are numbered from 0, whereas the entries below are numbered from 1.
        const auto item = [&](int index) { return name(names.shapeList) + QStringLiteral("Item") + QString::number(index); };
        auto* calculate = ui.find<QAbstractButton>(name(names.calculateButton));

        if (byKeyboard) {
            // The arrow keys move the choice along the list from the first shape.
            ui.find(item(0))->setFocus();
            // The focus moves along with the choice, so each press goes to whichever widget holds
            // it at that moment.
            for (int step = 0; step < shape; ++step)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        } else {
            QTest::mouseClick(ui.find(item(shape)), Qt::LeftButton);
        }
        // A wrong choice fails here, where the cause is plain, and not further down as a wrong
        // answer.
        QVERIFY(ui.find<QAbstractButton>(item(shape))->isChecked());
        for (int index = 0; index < entries.size(); ++index) {
            QWidget* entry = ui.find(name(names.entry) + QString::number(index + 1));
            if (byKeyboard) {
                // Tab through the window to the entry, as a pupil does.
                for (int step = 0; step < 20 && QApplication::focusWidget() != entry; ++step)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                // The Tab loop also ends after 20 presses, so an entry that Tab cannot reach fails
                // here instead of looping forever.
                QCOMPARE(QApplication::focusWidget(), entry);
                QTest::keyClicks(QApplication::focusWidget(), entries[index]);
            } else {
                QTest::mouseClick(entry, Qt::LeftButton);
                QTest::keyClicks(entry, entries[index]);
            }
        }
        if (byKeyboard) {
            // The key is read from the caption because a translation may mark another letter than
            // the English text does.
            const QChar key = acceleratorOf(calculate->text());
            QVERIFY2(!key.isNull(), qPrintable(calculate->text()));
            // Qt answers a shortcut only in the active window, so the Alt key has to wait until
            // the window is active.
            ui.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(ui.window.get()));
            // acceleratorOf() returns lower case, but Qt's key codes for letters are those of the
            // capitals: a marked "b" must be sent as "B" to equal Qt::Key_B.
            QTest::keyClick(ui.window.get(), static_cast<Qt::Key>(key.toUpper().unicode()), Qt::AltModifier);
        } else {
            QTest::mouseClick(calculate, Qt::LeftButton);
        }
        QCOMPARE(ui.text(name(names.answer)), answer);
    }

    // Each language types its own mark; the answer shows what was read.
    // English refuses each comma with a box, and the keys after it go on;
    // the comma languages take it as their mark.
    void typedNumbers_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("answer"); // the circumference for that radius
        QTest::addColumn<int>("boxes");
        // Each row types the same keys everywhere but holds two results, one for English and one
        // shared by the comma languages, which expect no box at all.
        struct Row {
            const char* name;
            const char* keys;
            const char* english;
            const char* englishAnswer;
            int englishBoxes;
            const char* comma;
            const char* commaAnswer;
        };
        // In English "1,5.2,5" loses both commas, giving 15.25, two boxes and 2π × 15.25 = 95.82.
        // With the comma as mark, the first one stands and the two later marks are dropped without
        // a box, giving 1,525 and 9,58. The last row meets a limit of 15 characters: the refused
        // comma takes no place in English, so all 15 digits fit, but elsewhere it takes one and
        // the final 5 is lost.
        const Row rows[] = {
            {"comma", "2,5", "25", "157.08", 1, "2,5", "15,71"},
            {"point", "2.5", "2.5", "15.71", 0, "2,5", "15,71"},
            {"zero comma", "0,5", "5", "31.42", 1, "0,5", "3,14"},
            {"zero point", "0.5", ".5", "3.14", 0, "0,5", "3,14"},
            {"zero five", "05", "5", "31.42", 0, "5", "31,42"},
            {"leading comma", ",5", "5", "31.42", 1, ",5", "3,14"},
            {"second mark", "1,5.2,5", "15.25", "95.82", 2, "1,525", "9,58"},
            {"length limit", "1234567,89012345", "123456789012345", "775701882793936.32", 1,
             "1234567,8901234", "7757018,83"},
        };
        for (const QString& language : availableLanguages()) {
            // Any language other than "en" is expected to use the comma; a new one that writes the
            // point would need its own case here and in the other tests.
            const bool english = language == u"en"_s;
            for (const Row& row : rows) {
                QTest::addRow("%s %s", qPrintable(language), row.name)
                    << language << QString::fromLatin1(row.keys) << QString::fromLatin1(english ? row.english : row.comma)
                    << QString::fromLatin1(english ? row.englishAnswer : row.commaAnswer)
                    << (english ? row.englishBoxes : 0);
            }
        }
    }
    void typedNumbers()
    {
        QFETCH(QString, language);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, answer);
        QFETCH(int, boxes);
        const LanguageScope scope(language);
        QVERIFY(scope.installed);
        PageWindow ui(0);
        auto* entry = ui.find<QLineEdit>("CIRCInput1");
        // Stands ready before the keys are sent, because the boxes come up during the typing.
        BoxCatcher caught;
        QTest::keyClicks(entry, keys);
        QCOMPARE(entry->text(), shown);
        // The list holds the sentence as many times as boxes are expected, so count and wording
        // are checked together; 0 gives an empty list.
        QCOMPARE(caught.texts(), QStringList(boxes, u"Decimals are written with a point."_s));
        // keyClicks() sends to the entry whether or not it has the focus, so the text alone would
        // not show that the focus is still there after a box.
        QCOMPARE(ui.focusName(), u"CIRCInput1"_s);
        QTest::mouseClick(ui.find("CalcButtonCirc"), Qt::LeftButton);
        QCOMPARE(ui.text("CIRCAnswer"), answer);
    }

    // The one-mark rule looks at the text as the key leaves it: a mark
    // typed over a selection that holds the mark replaces it, in every
    // language and with either key where the comma is the mark.
    void markTypedOverASelection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("from"); // the selection typed over, in "2.5"
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown"); // with the point
        QTest::addColumn<QString>("answer"); // the circumference, with the point
        struct Row {
            const char* name;
            int from;
            int to;
            const char* keys;
            const char* shown;
            const char* answer;
        };
        // Positions count characters of "2.5", and the end is exclusive: 1 to 2 is the mark alone.
        // In the last row only the 2 is selected, so a typed mark would leave two of them; it is
        // refused and the text stays as it was.
        const Row rows[] = {
            {"all", 0, 3, ".5", ".5", "3.14"},
            {"the mark", 1, 2, ".", "2.5", "15.71"},
            {"the mark and after it", 1, 3, ".75", "2.75", "17.28"},
            {"no mark", 0, 1, ".", "2.5", "15.71"},
        };
        for (const QString& language : availableLanguages()) {
            const bool english = language == u"en"_s;
            const auto mark = [english](const char* text) {
                const QString written = QString::fromLatin1(text);
                return english ? written : QString(written).replace(u'.', u',');
            };
            for (const Row& row : rows) {
                QTest::addRow("%s %s", qPrintable(language), row.name)
                    << language << row.from << row.to << QString::fromLatin1(row.keys) << mark(row.shown) << mark(row.answer);
                // English gets no such rows, since there the comma is refused and not taken as a
                // mark.
                if (!english) {
                    QTest::addRow("%s %s, comma key", qPrintable(language), row.name)
                        << language << row.from << row.to << mark(row.keys) << mark(row.shown) << mark(row.answer);
                }
            }
        }
    }
    void markTypedOverASelection()
    {
        QFETCH(QString, language);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, answer);
        const LanguageScope scope(language);
        QVERIFY(scope.installed);
        PageWindow ui(0);
        auto* entry = ui.find<QLineEdit>("CIRCInput1");
        // Typed with the point in every language; the comma languages show "2,5", which has the
        // same length, so the selection falls on the same characters.
        QTest::keyClicks(entry, u"2.5"_s);
        entry->setSelection(from, to - from);
        QTest::keyClicks(entry, keys);
        QCOMPARE(entry->text(), shown);
        QTest::mouseClick(ui.find("CalcButtonCirc"), Qt::LeftButton);
        QCOMPARE(ui.text("CIRCAnswer"), answer);
    }

    // A paste goes in only when it leaves a number the entry can hold;
    // otherwise the entry keeps its text and a box says why.
    void pastes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("from"); // the selection pasted over
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("box"); // empty when the paste is taken
        // The sentences are written out in both languages, so a changed wording or translation
        // fails these rows.
        const QString notANumber = u"The pasted text is not a number."_s;
        const QString tooLong = u"The pasted number is longer than this entry can hold."_s;
        const QString keineZahl = u"Der eingefügte Text ist keine Zahl."_s;
        const QString zuLang = u"Die eingefügte Zahl ist zu lang für dieses Feld."_s;
        // The area page's entries hold ten characters.
        QTest::newRow("en fits") << u"en"_s << u""_s << 0 << 0 << u"1250.5"_s << u"1250.5"_s << QString();
        // The pasted text has 17 characters, over the limit of ten, and nothing of it goes in: the
        // entry is not filled with a shortened number.
        QTest::newRow("en copied answer") << u"en"_s << u""_s << 0 << 0 << u"125000000000.0000"_s << u""_s << tooLong;
        QTest::newRow("en words") << u"en"_s << u"12"_s << 2 << 2 << u"cm"_s << u"12"_s << notANumber;
        QTest::newRow("en comma") << u"en"_s << u""_s << 0 << 0 << u"2,5"_s << u""_s << notANumber;
        QTest::newRow("en point") << u"en"_s << u""_s << 0 << 0 << u"2.5"_s << u"2.5"_s << QString();
        // The rule judges the whole text after the paste: "1" + "0.5" + "9" gives "10.59", which
        // fits although the entry held nine characters before.
        QTest::newRow("en into a selection") << u"en"_s << u"123456789"_s << 1 << 8 << u"0.5"_s << u"10.59"_s << QString();
        // One character gives way to two, so ten would become eleven; the old text stays, selected
        // character included.
        QTest::newRow("en selection too long") << u"en"_s << u"1234567890"_s << 1 << 2 << u"00"_s << u"1234567890"_s << tooLong;
        QTest::newRow("en exponent") << u"en"_s << u""_s << 0 << 0 << u"1e3"_s << u"1e3"_s << QString();
        QTest::newRow("de fits") << u"de"_s << u""_s << 0 << 0 << u"1250,5"_s << u"1250,5"_s << QString();
        QTest::newRow("de copied answer") << u"de"_s << u""_s << 0 << 0 << u"125000000000,0000"_s << u""_s << zuLang;
        QTest::newRow("de words") << u"de"_s << u"12"_s << 2 << 2 << u"cm"_s << u"12"_s << keineZahl;
        QTest::newRow("de comma") << u"de"_s << u""_s << 0 << 0 << u"2,5"_s << u"2,5"_s << QString();
        QTest::newRow("de point shows the comma") << u"de"_s << u""_s << 0 << 0 << u"2.5"_s << u"2,5"_s << QString();
        QTest::newRow("de zero stays") << u"de"_s << u""_s << 0 << 0 << u"0.5"_s << u"0,5"_s << QString();
        // The pasted ".2" would be a number by itself, but behind "1,5" it would bring a second
        // mark.
        QTest::newRow("de second mark") << u"de"_s << u"1,5"_s << 3 << 3 << u".2"_s << u"1,5"_s << keineZahl;
        QTest::newRow("de into a selection") << u"de"_s << u"123456789"_s << 1 << 8 << u"0.5"_s << u"10,59"_s << QString();
        QTest::newRow("de exponent") << u"de"_s << u""_s << 0 << 0 << u"2,5e1"_s << u"2,5e1"_s << QString();
        QTest::newRow("de 1e3") << u"de"_s << u""_s << 0 << 0 << u"1e3"_s << u"1e3"_s << QString();
    }
    void pastes()
    {
        QFETCH(QString, language);
        QFETCH(QString, before);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, box);
        const LanguageScope scope(language);
        PageWindow ui(1);
        auto* entry = ui.find<QLineEdit>("GOAinput1");
        QTest::keyClicks(entry, before);
        // Where from equals to, the length is 0 and nothing is selected, so the paste goes in at
        // that position.
        entry->setSelection(from, to - from);
        QApplication::clipboard()->setText(pasted);
        // Created after the first text is typed, so it gathers only what the paste brings up.
        BoxCatcher boxes;
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(entry->text(), shown);
        // The calculator's own copy must agree with the widget, also after a refused paste.
        QCOMPARE(QStringView(ui.window->calculator().view(1).entries[0].text).toString(), shown);
        QCOMPARE(boxes.texts(), box.isEmpty() ? QStringList() : QStringList{box});
        // boxes[0] exists here, because the comparison above has already returned from the test if
        // no box came.
        if (!box.isEmpty())
            QCOMPARE(boxes.boxes[0].icon, QMessageBox::Information);
    }

    // Answers, the note on pi and the working show the comma in German,
    // French and Spanish, the same digits as in English; the tape keeps
    // the point.
    void numbersShowTheLanguagesMark_data()
    {
        addLanguageRows();
    }
    void numbersShowTheLanguagesMark()
    {
        QFETCH(QString, language);
        const LanguageScope scope(language);
        const bool english = language == u"en"_s;
        // The text is taken by value since replace() alters it in place.
        const auto mark = [english](QString text) { return english ? text : text.replace(u'.', u','); };
        PageWindow ui(0);
        QCOMPARE(ui.text("Label11"), mark(u"≈ 3.1415926536"_s));
        QTest::keyClicks(ui.find("CIRCInput1"), english ? u"2.5"_s : u"2,5"_s);
        QTest::mouseClick(ui.find("CalcButtonCirc"), Qt::LeftButton);
        QCOMPARE(ui.text("CIRCAnswer"), mark(u"15.71"_s));

        ui.window->findChild<QAction*>(u"Working1"_s)->trigger();
        // Lets the events that the action has queued run before the Working window is asked for.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        WorkingForm* working = ui.window->workingForm();
        QVERIFY(working);
        ui.window->tape()->finishWriting();
        auto* list = working->findChild<QListView*>(u"WorkingRecords"_s);
        // The list may fill a little later, so the row count is tried again until it is 1 or the
        // time runs out.
        QTRY_COMPARE(list->model()->rowCount(), 1);
        const QStringList lines = list->model()->index(0, 0).data().toString().split(u'\n');
        // Leaves out the record's first two lines. Of the rest, "c = 2πr" and "= 5π" hold no
        // decimal mark and read alike in every language; 2 × π × 2.5 = 5π ≈ 15.71.
        QCOMPARE(lines.mid(2), (QStringList{mark(u"r = 2.5"_s), u"c = 2πr"_s, mark(u"c = 2 × π × 2.5"_s), u"= 5π"_s,
                                           mark(u"≈ 15.71"_s)}));
        QCOMPARE(working->recordsText(), lines.join(u'\n') + u'\n');
        // The newest record is the calculation just made; it must hold the point even where the
        // window showed "2,5" and "15,71".
        const TapeRecord& record = ui.window->tape()->records().back();
        QCOMPARE(QString::fromStdString(record.measures), u"r = 2.5"_s);
        QCOMPARE(QString::fromStdString(record.answer), u"15.71"_s);
    }
};

// The .moc include after this line belongs at the end: a Q_OBJECT class declared in a .cpp file
// needs its generated code compiled in the same file, after the class.
MENSORA_UI_TEST_MAIN(GermanWindowTest)
#include "german_window_test.moc"
