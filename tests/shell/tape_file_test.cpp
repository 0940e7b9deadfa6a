#include "shell/tape.h"
#include "shell/tape_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace mensora;

namespace {

TapeRecord record(int number)
{
    const std::string n = std::to_string(number);
    return {"2026-03-14T09:26:53+01:00", "Area", "Square", "a = " + n, 2, n + ".00",
            "a × a = " + n + " × " + n + ", \"squared\"\n= " + n + ".00"};
}

std::vector<TapeRecord> records(int first, int count)
{
    std::vector<TapeRecord> result;
    for (int n = first; n < first + count; ++n)
        result.push_back(record(n));
    return result;
}

QByteArray bytes(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::vector<TapeRecord> inMemory(const Tape& tape)
{
    return {tape.records().begin(), tape.records().end()};
}

} // namespace

// The tape file: what is kept between runs, what a broken or unwritable
// file leaves, and two programs sharing the file.
class TapeFileTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> folder_;

    QString path() const { return folder_->filePath(QStringLiteral("Mensora/working.csv")); }
    QByteArray contents(const QString& file) const
    {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }
    void write(const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path()).path());
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    std::vector<TapeRecord> inFile() const
    {
        const QByteArray text = contents(path());
        const auto tape = readTape({text.constData(), static_cast<std::size_t>(text.size())});
        return tape ? tape->records : std::vector<TapeRecord>{};
    }

private slots:
    void init() { folder_ = std::make_unique<QTemporaryDir>(); }

    // The file's records come before those added while it was read.
    void keptBetweenRuns()
    {
        {
            Tape tape(path());
            for (const TapeRecord& each : records(1, 3))
                tape.add(each);
        }
        QCOMPARE(contents(path()), bytes(csvText(records(1, 3))));
        Tape next(path());
        next.add(record(4));
        next.finishWriting();
        QVERIFY(inMemory(next) == records(1, 4));
        QVERIFY(next.notice().isEmpty());
        QCOMPARE(contents(path()), bytes(csvText(records(1, 4))));
    }

    void fileFaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("movedAside");
        const QByteArray two = bytes(csvText(records(1, 2)));
        const QByteArray third = bytes(csvLine(record(3)));
        QTest::newRow("last record cut short") << two + third.left(30) << 2 << false;
        QTest::newRow("cut inside the quoted working") << two + third.left(third.size() - 6) << 2 << false;
        QTest::newRow("cut in its line end") << two + third.chopped(1) << 2 << false;
        QTest::newRow("header cut short") << QByteArray("time,page,sh") << 0 << false;
        QTest::newRow("empty") << QByteArray() << 0 << false;
        QTest::newRow("garbage") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe", 12) + two << 0 << true;
        QTest::newRow("other header") << QByteArray("when,what\r\n1,2\r\n") << 0 << true;
        QTest::newRow("other columns") << two + "t,Area,Square\r\n" << 0 << true;
    }
    // The complete records are kept; a file that is no tape at all is moved
    // aside whole. The next answer leaves a sound file either way.
    void fileFaults()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, kept);
        QFETCH(bool, movedAside);
        write(content);
        Tape tape(path());
        tape.finishWriting();
        QVERIFY(inMemory(tape) == records(1, kept));
        QCOMPARE(QFile::exists(path() + u".bad"_s), movedAside);
        if (movedAside) {
            QCOMPARE(contents(path() + u".bad"_s), content);
            QVERIFY(tape.notice().contains(QDir::toNativeSeparators(path()) + u".bad"_s));
        } else {
            QVERIFY(tape.notice().isEmpty());
        }
        tape.add(record(9));
        tape.finishWriting();
        std::vector<TapeRecord> expected = records(1, kept);
        expected.push_back(record(9));
        QCOMPARE(contents(path()), bytes(csvText(expected)));
    }

    void unwritable_data()
    {
        QTest::addColumn<QString>("blocker"); // a file or folder in the way
        QTest::addColumn<bool>("isFolder");
        QTest::newRow("folder is a file") << QStringLiteral("Mensora") << false;
        QTest::newRow("file is a folder") << QStringLiteral("Mensora/working.csv") << true;
    }
    // The tape goes on for this run, and says so in one line.
    void unwritable()
    {
        QFETCH(QString, blocker);
        QFETCH(bool, isFolder);
        const QString place = folder_->filePath(blocker);
        if (isFolder)
            QVERIFY(QDir().mkpath(place));
        else
            QVERIFY(QFile(place).open(QIODevice::WriteOnly));
        Tape tape(path());
        QSignalSpy added(&tape, &Tape::added);
        tape.add(record(1));
        tape.add(record(2));
        tape.finishWriting();
        QCOMPARE(added.count(), 2);
        QVERIFY(inMemory(tape) == records(1, 2));
        QVERIFY(tape.notice().contains(QDir::toNativeSeparators(path())));
        QVERIFY(!tape.notice().contains(u'\n'));
        QVERIFY(!QFile::exists(path() + u".bad"_s));
    }

    // A full tape is written anew from the file as it is then, so a record
    // that another program added meanwhile stays.
    void trimKeepsTheNewestThousand()
    {
        write(bytes(csvText(records(0, 1000))));
        Tape mine(path());
        mine.finishWriting();
        Tape other(path());
        other.add(record(5000));
        other.finishWriting();
        QCOMPARE(inFile().size(), std::size_t(1001));

        int added = 0;
        for (qint64 size = QFileInfo(path()).size(); added < 1000; ++added) {
            mine.add(record(2000 + added));
            mine.finishWriting();
            QCOMPARE(mine.records().size(), tapeCapacity);
            const qint64 now = QFileInfo(path()).size();
            if (now < size)
                break;
            size = now;
        }
        const std::vector<TapeRecord> file = inFile();
        QCOMPARE(file.size(), tapeCapacity);
        QVERIFY(file.back() == record(2000 + added));
        QVERIFY(std::find(file.begin(), file.end(), record(5000)) != file.end());
        QVERIFY(mine.records().back() == record(2000 + added));
        QVERIFY(mine.records().front() == record(added + 1));
        Tape next(path());
        next.finishWriting();
        QVERIFY(next.records().back() == record(2000 + added));
    }

    // Two tapes write at once, each from its own thread; the file holds
    // every record whole, each tape's in its order.
    void twoProgramsKeepEachOthersRecords()
    {
        {
            Tape first(path());
            Tape second(path());
            for (int n = 0; n < 50; ++n) {
                first.add(record(n));
                second.add(record(100 + n));
            }
        }
        std::vector<TapeRecord> fromFirst;
        std::vector<TapeRecord> fromSecond;
        for (const TapeRecord& each : inFile())
            (std::stoi(each.answer) < 100 ? fromFirst : fromSecond).push_back(each);
        QVERIFY(fromFirst == records(0, 50));
        QVERIFY(fromSecond == records(100, 50));
    }

    // Also when it comes before the file was read.
    void clearEmptiesTheFile()
    {
        write(bytes(csvText(records(1, 2))));
        Tape tape(path());
        QSignalSpy reset(&tape, &Tape::reset);
        tape.clear();
        tape.finishWriting();
        QCOMPARE(reset.count(), 1);
        QVERIFY(tape.records().empty());
        QCOMPARE(contents(path()), bytes(csvText({})));
    }

    void timeIsLocalWithItsOffset()
    {
        const QString time = QString::fromStdString(Tape::timeNow());
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"))
                     .match(time)
                     .hasMatch(),
                 qPrintable(time));
    }
};

QTEST_GUILESS_MAIN(TapeFileTest)
#include "tape_file_test.moc"
