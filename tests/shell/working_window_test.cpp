#include "shell/tape.h"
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
#include <QListWidget>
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
                               std::to_string(i) + ".00", "a × a", {}});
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
    QListWidget* records() const { return ui_->window->workingForm()->findChild<QListWidget*>(u"WorkingRecords"_s); }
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
        QVERIFY(notice->text().contains(QDir::toNativeSeparators(setAsidePath())));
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
        auto* list = window.workingForm()->findChild<QListWidget*>(u"WorkingRecords"_s);
        QTRY_COMPARE(list->count(), int(tapeCapacity));
        const auto newestInView = [list] {
            QCoreApplication::processEvents();
            const QRect newest = list->visualItemRect(list->item(list->count() - 1));
            return list->viewport()->rect().contains(newest);
        };
        QTRY_VERIFY(newestInView());
        QVERIFY(list->item(0)->text().contains(u"a = 1\n"_s));
        QVERIFY(list->item(list->count() - 1)->text().contains(u"a = 1000\n"_s));

        QTest::keyClicks(window.findChild<QLineEdit*>(u"CIRCInput1"_s), u"2"_s);
        QTest::mouseClick(window.findChild<QPushButton*>(u"CalcButtonCirc"_s), Qt::LeftButton);
        QVERIFY(!window.findChild<QLineEdit*>(u"CIRCAnswer"_s)->text().isEmpty());
        settle(window);
        QCOMPARE(list->count(), int(tapeCapacity));
        QVERIFY(list->item(0)->text().contains(u"a = 2\n"_s));
        QVERIFY(list->item(list->count() - 1)->text().contains(u"r = 2"_s));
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
        QVERIFY(file.readAll().contains(",r = 2.5,2,15.71,π × r × 2 = 3.1415926536 × 2.5 × 2 ≈ 15.71\r\n"));

        MainForm window(Settings::read());
        window.show();
        window.findChild<QAction*>(u"Working1"_s)->trigger();
        auto* list = window.workingForm()->findChild<QListWidget*>(u"WorkingRecords"_s);
        QTRY_COMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text().split(u'\n'),
                 (QStringList{text(germanTitle), u"r = 2.5"_s, u"π × r × 2"_s, u"= 3.1415926536 × 2.5 × 2"_s, u"≈ 15.71"_s}));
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
        QTest::newRow("decimal choice recalculates") << "2" << 4 << QStringList{u"12.57"_s, u"12.5664"_s};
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
        QCOMPARE(records()->count(), int(answers.size()));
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

    void copyTakesTheSelectedRecordsOrAll()
    {
        calculateCircle(u"2"_s);
        calculateCircle(u"3"_s);
        WorkingForm* working = openWorking();
        const auto& tape = ui_->window->tape()->records();
        auto* copy = working->findChild<QPushButton*>(u"CopyWorking"_s);
        copy->click();
        QCOMPARE(QApplication::clipboard()->text(), text(plainText({{tape[0], tape[1]}}, DecimalMark::Point)));
        records()->item(1)->setSelected(true);
        copy->click();
        QCOMPARE(QApplication::clipboard()->text(), text(plainText({{tape[1]}}, DecimalMark::Point)));
    }

    void saveWritesCsvOrText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("csv") << "sheet.csv" << false;
        QTest::newRow("text") << "sheet.txt" << true;
    }
    void saveWritesCsvOrText()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        calculateCircle(u"2"_s);
        WorkingForm* working = openWorking();
        QTemporaryDir folder;
        QVERIFY(!working->save(folder.filePath(name)));
        QFile saved(folder.filePath(name));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const std::vector<TapeRecord> tape(ui_->window->tape()->records().begin(), ui_->window->tape()->records().end());
        QCOMPARE(saved.readAll(), QByteArray::fromStdString(plain ? plainText(tape, DecimalMark::Point) : csvText(tape)));
        QVERIFY(working->save(folder.filePath(u"missing/"_s + name)).has_value());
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
        const std::vector<TapeRecord> tape(ui_->window->tape()->records().begin(), ui_->window->tape()->records().end());
        const QByteArray saved = QByteArray::fromStdString(file.endsWith(u".txt"_s) ? plainText(tape, DecimalMark::Point) : csvText(tape));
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
        QCOMPARE(notice->text(), boxes.boxes.first().text);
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

    void printsToPdf()
    {
        calculateCircle(u"2"_s);
        QTemporaryDir folder;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(u"working.pdf"_s));
        openWorking()->print(printer);
        QFile pdf(folder.filePath(u"working.pdf"_s));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    void clearAsksFirst()
    {
        calculateCircle(u"2"_s);
        WorkingForm* working = openWorking();
        auto* clear = working->findChild<QPushButton*>(u"ClearWorking"_s);
        answerNextQuestion(QMessageBox::No);
        clear->click();
        QCOMPARE(records()->count(), 1);
        answerNextQuestion(QMessageBox::Yes);
        clear->click();
        settle(*ui_->window);
        QCOMPARE(records()->count(), 0);
        QVERIFY(ui_->window->tape()->records().empty());
        QFile file(tapePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("time,page,shape,measures,decimals,answer,working\r\n"));
    }
};

MENSORA_UI_TEST_MAIN(WorkingWindowTest)
#include "working_window_test.moc"
