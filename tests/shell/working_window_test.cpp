#include "shell/tape.h"
#include "shell/tape_model.h"
#include "shell/working_form.h"
#include "language_checks.h"
#include "window_fixture.h"
#include "ui_test_main.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QRegularExpression>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

using namespace Qt::StringLiterals;
using namespace mensora;
using namespace mensora::testing;

namespace {

// Answers the Clear question, as the user would, when it opens.
void answerNextQuestion(QMessageBox::StandardButton answer)
{
    QTimer::singleShot(0, qApp, [answer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(answer)->click();
    });
}

// The windows that `window` belongs to, nearest first: the window system
// keeps a dialog in front of the windows it belongs to.
QStringList owners(const QWidget* window)
{
    QStringList names;
    for (QWindow* owner = window->windowHandle()->transientParent(); owner; owner = owner->transientParent()) {
        for (const QWidget* top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() == owner)
                names << top->objectName();
        }
    }
    return names;
}

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The records as Copy and a text file give them: each with its time and
// page as the window shows them.
QString textOf(std::span<const TapeRecord> records)
{
    return text(plainText(records, DecimalMark::Point,
                          [](const TapeRecord& record) { return recordHeading(record).toStdString(); }));
}

// A label's text as it reads, without the breaks that let a path wrap.
QString shownText(const QLabel* label)
{
    return label->text().remove(QChar(0x200b));
}

QString rowText(const QListView* list, int row)
{
    return list->model()->index(row, 0).data().toString();
}

int rowCount(const QListView* list)
{
    return list->model()->rowCount();
}

// Lets the records of answers shown be added, as they wait for the paint,
// and written.
void settle(const MainForm& window)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (Tape* tape = window.tape())
        tape->finishWriting();
}

} // namespace

// The Working window and the tape behind it, in the real main window.
class WorkingWindowTest : public PageWindowTest {
    Q_OBJECT

public:
    WorkingWindowTest()
        : PageWindowTest(0)
    {
    }

private:
    static QString tapePath()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/working.csv");
    }
    static QString setAsidePath() { return QFileInfo(tapePath()).path() + u"/working-damaged-1.csv"_s; }
    static QString archivePath() { return QFileInfo(tapePath()).path() + u"/working-archive.csv"_s; }
    // Squares of the sides 1 to `count`.
    static std::vector<TapeRecord> squares(std::size_t count)
    {
        std::vector<TapeRecord> records;
        for (std::size_t i = 1; i <= count; ++i)
            records.push_back({"2026-03-14T09:26:53+01:00", "Area", "Square", "a = " + std::to_string(i), 2,
                               std::to_string(i) + ".00", "a × a", {}, {}});
        return records;
    }
    static void writeTape(const std::vector<TapeRecord>& records)
    {
        QDir().mkpath(QFileInfo(tapePath()).path());
        QFile file(tapePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(csvText(records)));
    }
    QAction* action(const char* name) const { return ui_->window->findChild<QAction*>(QLatin1StringView(name)); }
    WorkingForm* openWorking() const
    {
        action("Working1")->trigger();
        return ui_->window->workingForm();
    }
    QListView* records() const { return ui_->window->workingForm()->findChild<QListView*>(u"WorkingRecords"_s); }
    void select(int row) const
    {
        records()->selectionModel()->select(records()->model()->index(row, 0), QItemSelectionModel::Select);
    }
    std::vector<TapeRecord> tape() const
    {
        return {ui_->window->tape()->records().begin(), ui_->window->tape()->records().end()};
    }
    // The pages that Print writes to a PDF file, as pdftotext reads them;
    // none without pdftotext.
    static QStringList printedPages(const WorkingForm& working)
    {
        QTemporaryDir folder;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(u"working.pdf"_s));
        working.print(printer);
        QProcess reader;
        reader.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, folder.filePath(u"working.pdf"_s), u"-"_s});
        if (!reader.waitForFinished() || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
            return {};
        QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f');
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }
    static std::vector<TapeRecord> inFile()
    {
        QFile file(tapePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray text = file.readAll();
        const auto tape = readTape({text.constData(), static_cast<std::size_t>(text.size())});
        return tape ? tape->records : std::vector<TapeRecord>{};
    }
    void calculateCircle(const QString& radius)
    {
        if (!radius.isEmpty()) {
            auto* entry = ui_->find<QLineEdit>("CIRCInput1");
            QApplication::clipboard()->setText(radius);
            entry->selectAll();
            entry->paste();
        }
        ui_->calculate();
        settle(*ui_->window);
    }

private slots:
    void initTestCase()
    {
        Settings::nameApplication();
    }

    // The window reads no tape and makes no Working window before its first
    // frame; after it, out of sight, it does both, and the Working window
    // opens with the tape read.
    void madeAfterTheFirstFrame()
    {
        ui_.reset();
        SettingsSandbox sandbox;
        QDir().mkpath(QFileInfo(tapePath()).path());
        QFile garbage(tapePath());
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a tape");
        garbage.close();
        MainForm window(Settings::read());
        settle(window);
        QVERIFY(!window.tape());
        QVERIFY(!window.findChild<WorkingForm*>());
        QVERIFY(!QFile::exists(setAsidePath()));

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.workingForm());
        QVERIFY(!window.workingForm()->isVisible());
        settle(window);
        QVERIFY(QFile::exists(setAsidePath()));

        window.findChild<QAction*>(u"Working1"_s)->trigger();
        QCOMPARE(window.findChildren<WorkingForm*>().size(), 1);
        QVERIFY(window.workingForm()->isVisible());
        auto* notice = window.workingForm()->findChild<QLabel*>(u"WorkingNotice"_s);
        QVERIFY(notice->isVisible());
        QVERIFY(shownText(notice).contains(QDir::toNativeSeparators(setAsidePath())));
    }

    // A notice that names a long path wraps within the window, which stays
    // as wide as it opened.
    void aLongNoticeWrapsInsideTheWindow()
    {
        ui_.reset();
        SettingsSandbox sandbox;
        const QString folder = QStringList(5, u"a_folder_with_a_rather_long_name"_s).join(u'/');
        qputenv("XDG_DATA_HOME", QFile::encodeName(sandbox.path() + u'/' + folder));
        QDir().mkpath(QFileInfo(tapePath()).path());
        QFile garbage(tapePath());
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a tape");
        garbage.close();
        MainForm window(Settings::read());
        window.show();
        window.findChild<QAction*>(u"Working1"_s)->trigger();
        WorkingForm* working = window.workingForm();
        auto* notice = working->findChild<QLabel*>(u"WorkingNotice"_s);
        QTRY_VERIFY(notice->isVisible());
        QVERIFY(shownText(notice).contains(QDir::toNativeSeparators(setAsidePath())));
        QCoreApplication::processEvents();
        QVERIFY(working->minimumSizeHint().width() <= 480);
        QVERIFY(working->width() <= 480);
        QVERIFY(notice->height() >= 3 * notice->fontMetrics().lineSpacing());
    }

    // A full tape fills the list in order, the newest record in view at the
    // bottom; a new answer pushes the oldest out and comes into view.
    void aFullTapeShowsItsNewestRecords()
    {
        ui_.reset();
        SettingsSandbox sandbox;
        writeTape(squares(tapeCapacity));

        MainForm window(Settings::read());
        window.show();
        window.findChild<QAction*>(u"Working1"_s)->trigger();
        auto* list = window.workingForm()->findChild<QListView*>(u"WorkingRecords"_s);
        QTRY_COMPARE(rowCount(list), int(tapeCapacity));
        const auto newestInView = [list] {
            QCoreApplication::processEvents();
            const QRect newest = list->visualRect(list->model()->index(rowCount(list) - 1, 0));
            return list->viewport()->rect().contains(newest);
        };
        QTRY_VERIFY(newestInView());
        QVERIFY(rowText(list, 0).contains(u"a = 1\n"_s));
        QVERIFY(rowText(list, rowCount(list) - 1).contains(u"a = 1000\n"_s));

        QTest::keyClicks(window.findChild<QLineEdit*>(u"CIRCInput1"_s), u"2"_s);
        QTest::mouseClick(window.findChild<QPushButton*>(u"CalcButtonCirc"_s), Qt::LeftButton);
        QVERIFY(!window.findChild<QLineEdit*>(u"CIRCAnswer"_s)->text().isEmpty());
        settle(window);
        QCOMPARE(rowCount(list), int(tapeCapacity));
        QVERIFY(rowText(list, 0).contains(u"a = 2\n"_s));
        QVERIFY(rowText(list, rowCount(list) - 1).contains(u"r = 2"_s));
        QTRY_VERIFY(newestInView());
    }

    // The tape keeps the point, so what a German window recorded reads
    // right in an English one: the numbers with the point, the title as
    // it was recorded.
    void aTapeWrittenInGermanReadsInEnglish()
    {
        ui_.reset();
        SettingsSandbox sandbox;
        QSettings().setValue(u"Decimal Number"_s, u"2"_s);
        std::string germanTitle;
        {
            const LanguageScope german(u"de"_s);
            QVERIFY(german.installed);
            MainForm window(Settings::read());
            window.show();
            QTest::keyClicks(window.findChild<QLineEdit*>(u"CIRCInput1"_s), u"2,5"_s);
            QTest::mouseClick(window.findChild<QPushButton*>(u"CalcButtonCirc"_s), Qt::LeftButton);
            QCOMPARE(window.findChild<QLineEdit*>(u"CIRCAnswer"_s)->text(), u"15,71"_s);
            settle(window);
            QCOMPARE(window.tape()->records().size(), std::size_t(1));
            germanTitle = window.tape()->records().front().shape;
        }
        QFile file(tapePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(",r = 2.5,2,15.71,\"c = 2πr\nc = 2 × π × 2.5\n= 5π\n*≈ 15.71\",\r\n"));

        MainForm window(Settings::read());
        window.show();
        window.findChild<QAction*>(u"Working1"_s)->trigger();
        auto* list = window.workingForm()->findChild<QListView*>(u"WorkingRecords"_s);
        QTRY_COMPARE(rowCount(list), 1);
        QCOMPARE(list->model()->index(0, 0).data(TapeModel::LinesRole).toStringList(),
                 (QStringList{text(germanTitle), u"r = 2.5"_s, u"c = 2πr"_s, u"c = 2 × π × 2.5"_s, u"= 5π"_s, u"≈ 15.71"_s}));
    }

    void altWOpensTheWindowInFront()
    {
        QTest::keyClick(ui_->window.get(), Qt::Key_W, Qt::AltModifier);
        WorkingForm* working = ui_->window->workingForm();
        QVERIFY(working);
        QVERIFY(QTest::qWaitForWindowActive(working));
        QCOMPARE(working->parentWidget(), ui_->window.get());
        QVERIFY(working->isWindow());
        QCOMPARE(working->windowTitle(), QStringLiteral("Working"));
        // In front of the main window, which stays usable beside it.
        QCOMPARE(working->windowType(), Qt::Dialog);
        QCOMPARE(owners(working), QStringList{u"TMainForm"_s});
        QVERIFY(!working->isModal());

        ui_->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ui_->window.get()));
        action("Working1")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(working));
        QCOMPARE(ui_->window->findChildren<WorkingForm*>().size(), 1);
    }

    void closesWithEscapeAndCtrlW_data()
    {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::newRow("Escape") << QKeyCombination(Qt::Key_Escape);
        QTest::newRow("Ctrl+W") << QKeyCombination(Qt::ControlModifier, Qt::Key_W);
    }
    void closesWithEscapeAndCtrlW()
    {
        QFETCH(QKeyCombination, keys);
        calculateCircle(u"2"_s);
        WorkingForm* working = openWorking();
        QVERIFY(QTest::qWaitForWindowActive(working));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(working));
        records()->setFocus();
        QTest::keyClick(records(), keys.key(), keys.keyboardModifiers());
        QVERIFY(!working->isVisible());
        QVERIFY(ui_->window->isVisible());
    }

    // Every dialog belongs to the window that opened it, and the Working
    // window to the main window, so that each stands in front of both.
    void dialogsStandInFrontOfBothWindows_data()
    {
        QTest::addColumn<QString>("opener"); // a radius to calculate, a menu item or a Working button
        QTest::addColumn<QStringList>("owners");
        const QStringList ofMain{u"TMainForm"_s};
        const QStringList ofWorking{u"WorkingForm"_s, u"TMainForm"_s};
        QTest::newRow("information: no radius") << "" << ofMain;
        QTest::newRow("error: overflow") << "1e400" << ofMain;
        QTest::newRow("help") << "Help1" << ofMain;
        QTest::newRow("save") << "SaveWorking" << ofWorking;
        QTest::newRow("print") << "PrintWorking" << ofWorking;
        QTest::newRow("clear") << "ClearWorking" << ofWorking;
    }
    void dialogsStandInFrontOfBothWindows()
    {
        QFETCH(QString, opener);
        QFETCH(QStringList, owners);
#ifdef Q_OS_WIN
        if (opener == u"PrintWorking"_s)
            QSKIP("Windows shows its own print dialog, which is no Qt widget");
#endif
        if (!opener.isEmpty())
            calculateCircle(u"2"_s); // a record for the Working window's buttons
        WorkingForm* working = openWorking();
        QString seen;
        QStringList seenOwners;
        QTimer watch;
        connect(&watch, &QTimer::timeout, qApp, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            watch.stop();
            seen = QString::fromLatin1(dialog->metaObject()->className());
            if (dialog->windowType() == Qt::Dialog)
                seenOwners = ::owners(dialog);
            dialog->close();
        });
        watch.start(5);
        // An empty name would find any button or action.
        auto* button = opener.isEmpty() ? nullptr : working->findChild<QPushButton*>(opener);
        QAction* item = opener.isEmpty() ? nullptr : action(qPrintable(opener));
        if (button)
            button->click();
        else if (item)
            item->trigger();
        else {
            ui_->find<QLineEdit>("CIRCInput1")->setText(opener);
            QTest::mouseClick(ui_->find("CalcButtonCirc"), Qt::LeftButton);
        }
        QVERIFY2(!seen.isEmpty(), "no dialog opened");
        QCOMPARE(seenOwners, owners);
    }

    void answersShownAreRecorded_data()
    {
        QTest::addColumn<QString>("radius");
        QTest::addColumn<int>("decimalChoice"); // -1 for none
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("calculate") << "2" << -1 << QStringList{u"12.57"_s};
        QTest::newRow("decimal choice recalculates") << "2" << 4 << QStringList{u"12.5664"_s};
        QTest::newRow("missing measure") << "" << 3 << QStringList{};
        QTest::newRow("overflow") << "1e400" << 3 << QStringList{};
    }
    // Each answer appears in the open window, and the main window keeps the
    // keyboard.
    void answersShownAreRecorded()
    {
        QFETCH(QString, radius);
        QFETCH(int, decimalChoice);
        QFETCH(QStringList, answers);
        openWorking();
        BoxCatcher boxes;
        calculateCircle(radius);
        if (decimalChoice >= 0) {
            action(qPrintable(QStringLiteral("DP%1").arg(decimalChoice)))->trigger();
            settle(*ui_->window);
        }
        QStringList recorded;
        for (const TapeRecord& record : ui_->window->tape()->records())
            recorded << text(record.answer);
        QCOMPARE(recorded, answers);
        QCOMPARE(rowCount(records()), int(answers.size()));
        QCOMPARE(boxes.boxes.isEmpty(), !answers.isEmpty());
        // A closed box gives the activation back only where a window
        // manager runs.
        if (answers.isEmpty())
            return;
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(ui_->window.get()));
        const TapeRecord& last = ui_->window->tape()->records().back();
        QCOMPARE(text(last.page), u"Circumference & Diameter"_s);
        QCOMPARE(text(last.shape), u"Circumference of a Circle"_s);
        QCOMPARE(text(last.measures), u"r = 2"_s);
        QCOMPARE(last.decimals, decimalChoice >= 0 ? decimalChoice : 2);
        QVERIFY(QFile::exists(tapePath()));
    }

    // Going through the decimal menu leaves one record, with the places
    // chosen last: in the tape, the window and the file, where it keeps its
    // place before a record that another program added meanwhile. An answer
    // of other measures is a record of its own, and so is one whose record
    // is gone.
    void aDecimalChoiceReplacesThisWindowsLastRecord()
    {
        WorkingForm* working = openWorking();
        calculateCircle(u"2"_s);
        const TapeRecord others = {"2026-03-14T09:26:53+01:00", "Area", "Square", "a = 7", 2, "49.00", "a × a = 7 × 7 = 49.00", {}, {}};
        {
            Tape other(tapePath());
            other.add(others);
        }
        for (int places = 0; places <= 10; ++places) {
            action(qPrintable(QStringLiteral("DP%1").arg(places)))->trigger();
            settle(*ui_->window);
        }
        QCOMPARE(tape().size(), std::size_t(1));
        QCOMPARE(text(tape().front().answer), u"12.5663706144"_s);
        QCOMPARE(tape().front().decimals, 10);
        QCOMPARE(rowCount(records()), 1);
        QVERIFY(rowText(records(), 0).endsWith(u"≈ 12.5663706144"_s));
        QVERIFY(inFile() == (std::vector<TapeRecord>{tape().front(), others}));

        auto* entry = ui_->find<QLineEdit>("CIRCInput1");
        entry->selectAll();
        QTest::keyClicks(entry, u"3"_s);
        action("DP2")->trigger();
        settle(*ui_->window);
        QCOMPARE(tape().size(), std::size_t(2));
        QCOMPARE(text(tape().back().measures), u"r = 3"_s);

        answerNextQuestion(QMessageBox::Yes);
        working->findChild<QPushButton*>(u"ClearWorking"_s)->click();
        action("DP3")->trigger();
        settle(*ui_->window);
        QCOMPARE(tape().size(), std::size_t(1));
        QCOMPARE(text(tape().front().answer), u"18.850"_s);
        QVERIFY(inFile() == tape());
    }

    void chosenRecordsAreCopiedSavedAndPrinted_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QList<int>>("chosen");
        QTest::newRow("none selected: all") << QList<int>{} << QList<int>{0, 1, 2};
        QTest::newRow("one") << QList<int>{1} << QList<int>{1};
        QTest::newRow("two apart") << QList<int>{2, 0} << QList<int>{0, 2};
    }
    // Copy, Save and Print take the selected records, or every record when
    // none is selected; the text gives each its time and page as the window
    // shows them.
    void chosenRecordsAreCopiedSavedAndPrinted()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QList<int>, chosen);
        for (const QString& radius : {u"2"_s, u"3"_s, u"4"_s})
            calculateCircle(radius);
        WorkingForm* working = openWorking();
        for (const int row : selected)
            select(row);
        std::vector<TapeRecord> picked;
        for (const int row : chosen)
            picked.push_back(tape()[std::size_t(row)]);

        working->findChild<QPushButton*>(u"CopyWorking"_s)->click();
        const QString copied = QApplication::clipboard()->text();
        QCOMPARE(copied, textOf(picked));
        const QString heading = records()->model()->index(chosen.first(), 0).data(TapeModel::HeadingRole).toString();
        QVERIFY(heading.endsWith(u" · Circumference & Diameter"_s));
        QCOMPARE(copied.section(u'\n', 0, 0), heading);

        QTemporaryDir folder;
        for (const bool plain : {false, true}) {
            const QString name = folder.filePath(plain ? u"sheet.txt"_s : u"sheet.csv"_s);
            QVERIFY(!working->save(name));
            QFile saved(name);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(saved.readAll(), plain ? textOf(picked).toUtf8() : QByteArray::fromStdString(csvText(picked)));
        }
        QVERIFY(working->save(folder.filePath(u"missing/sheet.csv"_s)).has_value());

        const QStringList pages = printedPages(*working);
        if (pages.isEmpty())
            QSKIP("pdftotext, of poppler-utils, is not installed");
        QCOMPARE(pages.size(), 1);
        for (std::size_t i = 0; i < tape().size(); ++i)
            QCOMPARE(pages.first().contains(text(tape()[i].answer)), chosen.contains(int(i)));
    }

    // Each printed record sets its title and the answer asked for in bold and
    // nothing else, the second as the first: read back from the PDF's text
    // runs, which pdftohtml marks <b> where the face is bold.
    void printedRecordsBoldTheirTitleAndAnswer()
    {
        WorkingForm* working = openWorking();
        ui_->find<QAction>("UnitCM")->trigger();
        calculateCircle(u"2"_s);
        calculateCircle(u"3"_s);
        QTRY_COMPARE(rowCount(records()), 2);
        QTemporaryDir folder;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(u"working.pdf"_s));
        working->print(printer);
        QProcess reader;
        reader.start(u"pdftohtml"_s, {u"-xml"_s, u"-i"_s, u"-stdout"_s, folder.filePath(u"working.pdf"_s)});
        if (!reader.waitForFinished() || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
            QSKIP("pdftohtml, of poppler-utils, is not installed");
        QStringList bold;
        QStringList plain;
        static const QRegularExpression run(u"<text [^>]*>(<b>)?(.*?)(</b>)?</text>"_s);
        for (auto match = run.globalMatch(QString::fromUtf8(reader.readAllStandardOutput())); match.hasNext();) {
            const QRegularExpressionMatch line = match.next();
            (line.captured(1).isEmpty() ? plain : bold) << line.captured(2);
        }
        QCOMPARE(bold, (QStringList{u"Working"_s, u"Circumference of a Circle"_s, u"≈ 12.57 cm"_s,
                                    u"Circumference of a Circle"_s, u"≈ 18.85 cm"_s}));
        QCOMPARE(plain.filter(u"c = 2 × π × "_s).size(), 2);
    }

    // A record is never split across two printed pages: each begins and
    // ends on the same page, however many records go before it.
    void noRecordBreaksAcrossPages()
    {
        ui_.reset();
        SettingsSandbox sandbox;
        std::vector<TapeRecord> written;
        for (int i = 1; i <= 150; ++i) {
            const std::string n = std::to_string(i);
            const std::string square = std::to_string(i * i) + ".00";
            const QString time = QStringLiteral("2026-03-14T%1:%2:00+01:00").arg(8 + i / 60, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0'));
            written.push_back({time.toStdString(), "Area", "Square", "a = " + n, 2, square,
                               "a × a = " + n + " × " + n + " = " + square, {}, {}});
        }
        writeTape(written);
        MainForm window(Settings::read());
        window.show();
        window.findChild<QAction*>(u"Working1"_s)->trigger();
        auto* list = window.workingForm()->findChild<QListView*>(u"WorkingRecords"_s);
        QTRY_COMPARE(rowCount(list), int(written.size()));

        const QStringList pages = printedPages(*window.workingForm());
        if (pages.isEmpty())
            QSKIP("pdftotext, of poppler-utils, is not installed");
        QVERIFY(pages.size() > 2);
        const auto pageOf = [&pages](const QString& line) {
            QList<int> found;
            for (int page = 0; page < pages.size(); ++page) {
                if (pages[page].split(u'\n').contains(line))
                    found << page;
            }
            return found;
        };
        for (const TapeRecord& record : written) {
            const QList<int> first = pageOf(recordHeading(record));
            QCOMPARE(first.size(), 1);
            QCOMPARE(pageOf(u"= "_s + text(record.answer)), first);
        }
    }

    void saveAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("textType"); // or the CSV type, the first
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("offered name, kept") << false << "working" << "working.csv" << QMessageBox::No;
        QTest::newRow("text type, kept") << true << "mywork" << "mywork.txt" << QMessageBox::No;
        QTest::newRow("text type, replaced") << true << "mywork" << "mywork.txt" << QMessageBox::Yes;
        QTest::newRow("own suffix, replaced") << false << "mywork.txt" << "mywork.txt" << QMessageBox::Yes;
    }
    // The dialog gives the name the type's suffix before it asks whether to
    // replace a file, so that no file is replaced unasked.
    void saveAsksBeforeReplacing()
    {
        QFETCH(bool, textType);
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QFETCH(QMessageBox::StandardButton, answer);
        calculateCircle(u"2"_s);
        WorkingForm* working = openWorking();
        QTemporaryDir folder;
        QFile existing(folder.filePath(file));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("a pupil's own work\n");
        existing.close();

        // The user, as each window opens: names the file, then answers the
        // question, then leaves the dialog if it is still open.
        QStringList questions;
        bool named = false;
        QTimer user;
        user.setInterval(10);
        connect(&user, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                questions << box->text();
                box->button(answer)->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !named) {
                named = true;
                dialog->setDirectory(folder.path());
                if (textType)
                    QTest::keyClick(dialog->findChild<QComboBox*>(u"fileTypeCombo"_s), Qt::Key_Down);
                auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
                name->setText(typed);
                QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
            } else if (dialog) {
                dialog->reject();
            }
        });
        user.start();
        working->findChild<QPushButton*>(u"SaveWorking"_s)->click();
        user.stop();

        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.first().contains(file), qPrintable(questions.first()));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        const QByteArray saved = file.endsWith(u".txt"_s) ? textOf(tape()).toUtf8() : QByteArray::fromStdString(csvText(tape()));
        QCOMPARE(existing.readAll(), answer == QMessageBox::Yes ? saved : QByteArray("a pupil's own work\n"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{file});
    }

    // A tape that cannot be written says so once in a box, as soon as the
    // writer finds out, and stays said in the Working window.
    void aWriteFailureIsToldOnce()
    {
        ui_.reset();
        SettingsSandbox sandbox;
        const QString folder = QFileInfo(tapePath()).path();
        QDir().mkpath(QFileInfo(folder).path());
        QVERIFY(QFile(folder).open(QIODevice::WriteOnly)); // a file where the folder belongs
        MainForm window(Settings::read());
        window.show();
        BoxCatcher boxes;
        for (const QString& radius : {u"2"_s, u"3"_s}) {
            auto* entry = window.findChild<QLineEdit*>(u"CIRCInput1"_s);
            entry->clear();
            QTest::keyClicks(entry, radius);
            QTest::mouseClick(window.findChild<QPushButton*>(u"CalcButtonCirc"_s), Qt::LeftButton);
            settle(window);
            QTRY_COMPARE(boxes.boxes.size(), 1);
        }
        QCOMPARE(window.tape()->records().size(), std::size_t(2));
        QCOMPARE(boxes.boxes.first().icon, QMessageBox::Information);
        QVERIFY(boxes.boxes.first().text.contains(QDir::toNativeSeparators(tapePath())));
        window.findChild<QAction*>(u"Working1"_s)->trigger();
        auto* notice = window.workingForm()->findChild<QLabel*>(u"WorkingNotice"_s);
        QVERIFY(notice->isVisible());
        QCOMPARE(shownText(notice), boxes.boxes.first().text);
    }

    // The answer that trims a full tape moves the oldest records to the
    // archive, and the Working window says where.
    void theWindowSaysWhereOlderRecordsAre()
    {
        ui_.reset();
        SettingsSandbox sandbox;
        const std::vector<TapeRecord> full = squares(1100);
        writeTape(full);

        MainForm window(Settings::read());
        window.show();
        window.findChild<QAction*>(u"Working1"_s)->trigger();
        auto* note = window.workingForm()->findChild<QLabel*>(u"WorkingArchiveNote"_s);
        settle(window);
        QVERIFY(!note->isVisible());
        QTest::keyClicks(window.findChild<QLineEdit*>(u"CIRCInput1"_s), u"2"_s);
        QTest::mouseClick(window.findChild<QPushButton*>(u"CalcButtonCirc"_s), Qt::LeftButton);
        settle(window);
        QTRY_VERIFY(note->isVisible());
        QVERIFY(note->text().contains(QDir::toNativeSeparators(archivePath())));
        QFile archive(archivePath());
        QVERIFY(archive.open(QIODevice::ReadOnly));
        QCOMPARE(archive.readAll(), QByteArray::fromStdString(csvText(std::span(full).first(101))));
    }

    void clearAsksFirst()
    {
        calculateCircle(u"2"_s);
        WorkingForm* working = openWorking();
        auto* clear = working->findChild<QPushButton*>(u"ClearWorking"_s);
        answerNextQuestion(QMessageBox::No);
        clear->click();
        QCOMPARE(rowCount(records()), 1);
        answerNextQuestion(QMessageBox::Yes);
        clear->click();
        settle(*ui_->window);
        QCOMPARE(rowCount(records()), 0);
        QVERIFY(ui_->window->tape()->records().empty());
        QFile file(tapePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("time,page,shape,measures,decimals,answer,working,unit\r\n"));
    }
};

MENSORA_UI_TEST_MAIN(WorkingWindowTest)
#include "working_window_test.moc"
