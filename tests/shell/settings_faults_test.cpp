/*
 * Runs the real window against damaged settings files and unusable settings places, one per data
 * row. Each test prepares the sandbox, reads the settings, compares them with the row, and hands
 * them to a shared helper that opens a window, calculates once and triggers the exit action. The
 * helper returns what happened, and the test expects either an end request with no box or a single
 * error box with no end request. Failures inside helpers do not stop their caller, so the tests
 * ask for them before going on.
 */
#include "invariants.h"
#include "shell/message_boxes.h"
#include "shell/settings.h"
#include "window_fixture.h"
#include "ui_test_main.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <random>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace mensora;
using namespace mensora::testing;

namespace {

// Bytes without a letter among them, so that no key can come of them.
QByteArray noise(int size, quint32 seed, const QByteArray& extra = {})
{
    // The fixed seed gives the same bytes on each run, so a failing row can be repeated.
    std::mt19937 engine(seed);
    QByteArray bytes;
    bytes.reserve(size);
    while (bytes.size() < size) {
        const char c = static_cast<char>(engine());
        if (!QChar::isLetter(static_cast<uchar>(c)))
            bytes += c;
        // About one turn in sixteen adds a byte from `extra`, even when the random byte was
        // refused. If that happens on the last turn, the result is one byte longer than `size`.
        if (!extra.isEmpty() && engine() % 16 == 0)
            bytes += extra[engine() % extra.size()];
    }
    return bytes;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // On failure this returns from the helper alone; the test is marked failed but its caller
    // carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Holds copies, so the tests can look at the result after the window is gone.
struct ExitOutcome {
    bool ended = false;
    QList<ShownBox> boxes;
    QPoint position;
};

// Starts the window, checks that it calculates, and chooses "Exit".
ExitOutcome startCalculateAndExit(const StoredSettings& read)
{
    WindowFixture ui(read);
    // Set up before the exit action runs, so that a box shown by it is recorded.
    BoxCatcher boxes;
    QTest::keyClicks(ui.find("CIRCInput1"), u"2"_s);
    QTest::keyClick(ui.window.get(), Qt::Key_U, Qt::AltModifier);
    const std::string answer = ui.text("CIRCAnswer").toStdString();
    // The check below reports just its expression, so the answer and the number of places are
    // printed first.
    if (!invariants::isAnswerText(answer, read.decimals, DecimalMark::Point))
        qWarning("answer \"%s\" with %d places", answer.c_str(), read.decimals);
    // QVERIFY contains a plain `return`, which does not compile in a function that returns a
    // value; the lambda gives it a void function to leave. The code after it still runs.
    [&] { QVERIFY(invariants::isAnswerText(answer, read.decimals, DecimalMark::Point)); }();

    QSignalSpy ended(ui.window.get(), &MainForm::endRequested);
    ui.window->findChild<QAction*>(u"Exit1"_s)->trigger();
    [&] { QVERIFY(ui.window->isVisible()); }();
    // Exactly one request counts as ended; two would give false, just as none does.
    return {ended.count() == 1, boxes.boxes, ui.window->pos()};
}

// A failed write says so in the error box, under the program's title.
bool isWriteFailureBox(const ShownBox& box, const QString& file)
{
    // Both wordings pass: one for a place that cannot be written, one for a file whose content is
    // not settings.
    return box.icon == QMessageBox::Critical && box.caption == QLatin1String(applicationTitle)
        && (box.text == u"Cannot write the settings to "_s + file + u"."_s
            || box.text == u"The settings file "_s + file + u" is not in a format that can be written."_s);
}

} // namespace

// The settings file hand-edited into anything, and settings places that
// cannot be written: reading always gives the defaults or the numbers it
// holds, the window starts and calculates, and "Exit" either writes or
// shows its error box and leaves the program open.
class SettingsFaultsTest : public QObject {
    Q_OBJECT

private slots:

    void whateverTheFileHolds_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("exitWrites");
        const int d = 0, l = 341, t = 136; // the defaults
        QTest::newRow("empty") << QByteArray() << d << l << t << true;
        QTest::newRow("binary noise") << noise(4096, 1) << d << l << t << true;
        // A file that does not read as settings is kept, not overwritten.
        QTest::newRow("noise with sections and equals signs") << noise(4096, 2, "[]=\n\\\"%@") << d << l << t << false;
        QTest::newRow("four megabytes of noise") << noise(4 << 20, 3, "=\n") << d << l << t << false;
        // `%20` is how the INI format writes the blank in the key. One value is empty, one is an
        // opened quote and one lacks its equals sign; the defaults are expected, and exit may
        // still overwrite the file.
        QTest::newRow("values cut short") << QByteArray("[General]\nDecimal%20Number=\nLeft=\"\nTop") << d << l << t << true;
        // The `@` forms are QSettings notation for values that are not text. Even the byte array
        // spelling 12 must give the default.
        QTest::newRow("values of other types")
            << QByteArray("[General]\nDecimal%20Number=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5)\nLeft=@ByteArray(12)\n"
                          "Top=@Rect(1 2 3 4)\n")
            << d << l << t << true;
        QTest::newRow("a list") << QByteArray("[General]\nLeft=1, 2\nTop=\"3\", 4\n") << d << l << t << true;
        // Cut to 32 bits, -2147483649 would turn into 2147483647; the row wants 341 instead.
        QTest::newRow("beyond 32 bits")
            << QByteArray("[General]\nDecimal%20Number=4294967296\nLeft=-2147483649\nTop=99999999999999999999999\n")
            << d << l << t << true;
        // QString::toInt would take "+3", so this row holds the reading to a stricter form: digits
        // with at most a minus before them.
        QTest::newRow("signs, blanks and other digits")
            << QByteArray("[General]\nDecimal%20Number=+3\nLeft=0x10\nTop=\xef\xbc\x91\xef\xbc\x92\n") << d << l << t
            << true;
        // The content holds null bytes, at which QByteArray would stop without the explicit length
        // of 27. `\0002` is a null byte followed by the digit 2.
        QTest::newRow("broken text") << QByteArray("[General]\nLeft=\xff\xfe\0\nTop=1\0002\n", 27) << d << l << t << true;
        // The smallest int is written as a subtraction because 2147483648 does not fit an int
        // before the minus is applied.
        QTest::newRow("32-bit limits")
            << QByteArray("[General]\nDecimal%20Number=2147483647\nLeft=-2147483648\nTop=2147483647\n") << 2147483647
            << -2147483647 - 1 << 2147483647 << true;
        // Numbers that make no sense as a count or a place are still read unchanged; nothing is
        // clamped.
        QTest::newRow("negative count, far positions")
            << QByteArray("[General]\nDecimal%20Number=-7\nLeft=-100000\nTop=1000000\n") << -7 << -100000 << 1000000
            << true;
        QTest::newRow("Windows line ends") << QByteArray("[General]\r\nDecimal%20Number=4\r\nLeft=12\r\nTop=-3\r\n") << 4
                                           << 12 << -3 << true;
    }
    void whateverTheFileHolds()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, decimals);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(bool, exitWrites);
        SettingsSandbox sandbox;
        writeFile(sandbox.file(), content);

        const StoredSettings read = Settings::read();
        QCOMPARE(read.decimals, decimals);
        QCOMPARE(read.left, left);
        QCOMPARE(read.top, top);

        const ExitOutcome outcome = startCalculateAndExit(read);
        // The helper's checks fail without leaving this function, so the outcome is not worth
        // comparing then.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(outcome.ended, exitWrites);
        if (exitWrites) {
            QVERIFY(outcome.boxes.isEmpty());
            const StoredSettings written = Settings::read();
            QCOMPARE(written.decimals, decimals);
            // The position is compared with where the window stood, not with what was read, since
            // the two may differ for far-off values.
            QCOMPARE(QPoint(written.left, written.top), outcome.position);
        } else {
            QCOMPARE(outcome.boxes.size(), 1);
            QVERIFY(isWriteFailureBox(outcome.boxes[0], sandbox.file()));
        }
    }

    void whereverTheFileCannotBe_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("exitWrites");
        QTest::newRow("folder missing") << "missing" << true;
        QTest::newRow("folder is a file") << "blocked" << false;
        QTest::newRow("file is a folder") << "folder" << false;
        QTest::newRow("file is a link to itself") << "loop" << true;
        // Root writes into a read-only folder all the same.
        QTest::newRow("read-only folder") << "read-only" << (geteuid() == 0);
    }
    void whereverTheFileCannotBe()
    {
        QFETCH(QString, fault);
        QFETCH(bool, exitWrites);
        SettingsSandbox sandbox;
        // Some cases move the root, others leave it and spoil what lies beneath it.
        QString root = sandbox.path();
        if (fault == u"missing"_s) {
            root += u"/not/made/yet"_s;
        } else if (fault == u"blocked"_s) {
            root += u"/blocker"_s;
            // With a file in the folder's place, no folder can be made below it.
            writeFile(root, "a file where the folder should be");
        } else if (fault == u"folder"_s) {
            QVERIFY(QDir().mkpath(sandbox.file()));
        } else if (fault == u"loop"_s) {
            QVERIFY(QDir().mkpath(QFileInfo(sandbox.file()).path()));
            // Opening such a link fails, so the defaults are read; the row still expects exit to
            // write.
            QVERIFY(QFile::link(sandbox.file(), sandbox.file()));
        } else if (fault == u"read-only"_s) {
            // Left=5 differs from the default 341, which proves that the file is still read.
            writeFile(sandbox.file(), "[General]\nLeft=5\n");
            // The folder loses its write permission, not the file: the file can be opened, but
            // nothing can be created beside it.
            QVERIFY(QFile::setPermissions(QFileInfo(sandbox.file()).path(), QFile::ReadOwner | QFile::ExeOwner));
        }
        // Has to come after `root` is settled and before the first read, as it affects just those
        // QSettings objects made later.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root);
        const QString file = SettingsSandbox::file(root);

        const StoredSettings read = Settings::read();
        QCOMPARE(read.decimals, 0);
        QCOMPARE(read.left, fault == u"read-only"_s ? 5 : 341);
        QCOMPARE(read.top, 136);

        const ExitOutcome outcome = startCalculateAndExit(read);
        // Gives the folder its write permission back before the return below. In cases without
        // that folder the call fails harmlessly, and its result is ignored.
        QFile::setPermissions(QFileInfo(sandbox.file()).path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(outcome.ended, exitWrites);
        if (exitWrites) {
            QVERIFY(outcome.boxes.isEmpty());
            // isFile follows links, so this also shows that the looping link has given way to a
            // real file.
            QVERIFY(QFileInfo(file).isFile());
        } else {
            QCOMPARE(outcome.boxes.size(), 1);
            QVERIFY(isWriteFailureBox(outcome.boxes[0], file));
        }
    }
};

MENSORA_UI_TEST_MAIN(SettingsFaultsTest)
#include "settings_faults_test.moc"
