#include "shell/tape.h"
#include "shell/tape_file.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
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
            "a × a = " + n + " × " + n + ", \"squared\"\n= " + n + ".00", {}, {}};
}

// The record of `number` worked out anew at four places.
TapeRecord rounded(int number)
{
    TapeRecord result = record(number);
    result.decimals = 4;
    result.answer = std::to_string(number) + ".0000";
    return result;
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

    QString archivePath() const { return folder_->filePath(QStringLiteral("Mensora/working-archive.csv")); }
    QString setAside(int number) const
    {
        return folder_->filePath(QStringLiteral("Mensora/working-damaged-%1.csv").arg(number));
    }

    void fileFaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QByteArray>("setAside"); // what goes to working-damaged-1.csv
        QTest::addColumn<bool>("wholeFile");
        const QByteArray two = bytes(csvText(records(1, 2)));
        const QByteArray third = bytes(csvLine(record(3)));
        const QByteArray garbage = QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe", 12) + two;
        QTest::newRow("last record cut short") << two + third.left(30) << 2 << QByteArray() << false;
        QTest::newRow("cut inside the quoted working") << two + third.left(third.size() - 6) << 2 << QByteArray() << false;
        QTest::newRow("cut in its line end") << two + third.chopped(1) << 2 << QByteArray() << false;
        QTest::newRow("header cut short") << QByteArray("time,page,sh") << 0 << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << 0 << QByteArray() << false;
        QTest::newRow("garbage") << garbage << 0 << garbage << true;
        QTest::newRow("other header") << QByteArray("when,what\r\n1,2\r\n") << 0 << QByteArray("when,what\r\n1,2\r\n") << true;
        QTest::newRow("other columns") << two + "t,Area,Square\r\n" << 2 << QByteArray("t,Area,Square\r\n") << false;
        QTest::newRow("not UTF-8") << two + "t,Area,Squ\xe9re,a = 2,2,4.00,w\r\n" << 2
                                   << QByteArray("t,Area,Squ\xe9re,a = 2,2,4.00,w\r\n") << false;
    }
    // The complete records are kept. A damaged line goes to a set-aside file
    // as it was, and a file that is no tape at all goes there whole. The
    // next answer leaves a sound file either way.
    void fileFaults()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, kept);
        QFETCH(QByteArray, setAside);
        QFETCH(bool, wholeFile);
        write(content);
        Tape tape(path());
        tape.finishWriting();
        QVERIFY(inMemory(tape) == records(1, kept));
        QCOMPARE(QFile::exists(this->setAside(1)), !setAside.isEmpty());
        if (!setAside.isEmpty()) {
            QCOMPARE(contents(this->setAside(1)), setAside);
            QVERIFY(tape.notice().contains(QDir::toNativeSeparators(this->setAside(1))));
            QCOMPARE(tape.notice().contains(u"starts empty"_s), wholeFile);
            QCOMPARE(contents(path()), bytes(csvText(records(1, kept))));
        } else {
            QVERIFY(tape.notice().isEmpty());
        }
        tape.add(record(9));
        tape.finishWriting();
        std::vector<TapeRecord> expected = records(1, kept);
        expected.push_back(record(9));
        QCOMPARE(contents(path()), bytes(csvText(expected)));
        QVERIFY(!QFile::exists(this->setAside(2)));
    }

    // One stray quote in one of 32 records costs that record alone, and it
    // is kept as it was.
    void aDamagedRecordHidesNoOther()
    {
        QByteArray content = bytes(csvText(records(1, 16)));
        const QByteArray damaged = bytes(csvLine(record(17))).replace("Area", "Ar\"ea");
        content += damaged + bytes(csvText(records(18, 15))).mid(int(csvHeader().size()));
        write(content);
        Tape tape(path());
        tape.finishWriting();
        std::vector<TapeRecord> expected = records(1, 16);
        for (const TapeRecord& each : records(18, 15))
            expected.push_back(each);
        QVERIFY(inMemory(tape) == expected);
        QCOMPARE(contents(setAside(1)), damaged);
        QCOMPARE(contents(path()), bytes(csvText(expected)));
    }

    // Each file set aside has a name of its own; none is removed.
    void everySetAsideFileIsKept()
    {
        const QByteArray first("not a tape\r\n");
        const QByteArray second("\xff\xfe binary");
        const QByteArray third = bytes(csvText(records(1, 1))) + "t,Area\r\n";
        for (const QByteArray& content : {first, second, third}) {
            write(content);
            Tape tape(path());
            tape.finishWriting();
        }
        QCOMPARE(contents(setAside(1)), first);
        QCOMPARE(contents(setAside(2)), second);
        QCOMPARE(contents(setAside(3)), QByteArray("t,Area\r\n"));
        QVERIFY(inFile() == records(1, 1));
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
        QSignalSpy failed(&tape, &Tape::writeFailed);
        tape.add(record(1));
        tape.add(record(2));
        tape.finishWriting();
        QCOMPARE(added.count(), 2);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), tape.notice());
        QVERIFY(inMemory(tape) == records(1, 2));
        QVERIFY(tape.notice().contains(QDir::toNativeSeparators(path())));
        QVERIFY(!tape.notice().contains(u'\n'));
        QVERIFY(!QFile::exists(setAside(1)));
    }

    // Another program holds the lock longer than a record waits for it: the
    // record is written with the next one, or as the tape closes, and the
    // user is told nothing.
    void aBusyLockDelaysRecords_data()
    {
        QTest::addColumn<bool>("nextRecord"); // or the tape closing
        QTest::newRow("with the next record") << true;
        QTest::newRow("as the tape closes") << false;
    }
    void aBusyLockDelaysRecords()
    {
        QFETCH(bool, nextRecord);
        write(bytes(csvText(records(1, 1))));
        {
            Tape tape(path());
            QSignalSpy failed(&tape, &Tape::writeFailed);
            tape.finishWriting();
            auto other = std::make_unique<QLockFile>(path() + u".lock"_s);
            QVERIFY(other->tryLock(0));
            tape.add(record(2));
            tape.finishWriting();
            QVERIFY(inFile() == records(1, 1));
            QVERIFY(tape.notice().isEmpty());
            other.reset();
            if (nextRecord) {
                tape.add(record(3));
                tape.finishWriting();
                QVERIFY(inFile() == records(1, 3));
            }
            QCOMPARE(failed.count(), 0);
        }
        QVERIFY(inFile() == records(1, nextRecord ? 3 : 2));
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

        // What the tape has no room for is in the archive, in order.
        const QByteArray archive = contents(archivePath());
        const auto archived = readTape({archive.constData(), static_cast<std::size_t>(archive.size())});
        QVERIFY(archived && archived->damaged.empty());
        std::vector<TapeRecord> all = archived->records;
        all.insert(all.end(), file.begin(), file.end());
        QCOMPARE(all.size(), std::size_t(1000 + 1 + added + 1));
        QVERIFY(std::vector<TapeRecord>(all.begin(), all.begin() + 1000) == records(0, 1000));
        QVERIFY(std::find(all.begin(), all.end(), record(5000)) != all.end());
        QVERIFY(mine.archiveNote().contains(QDir::toNativeSeparators(archivePath())));
    }

    // A tape file of 5,000 records, as a program without a limit left it:
    // the first answer keeps the newest 1,000 and appends the older ones to
    // the archive, after what it held.
    void trimAppendsTheOlderRecordsToTheArchive()
    {
        write(bytes(csvText(records(0, 5000))));
        QDir().mkpath(QFileInfo(archivePath()).path());
        {
            QFile archive(archivePath());
            QVERIFY(archive.open(QIODevice::WriteOnly));
            archive.write(bytes(csvText(records(-3, 3))));
        }
        Tape tape(path());
        tape.finishWriting();
        QVERIFY(!tape.archiveNote().isEmpty());
        tape.add(record(5000));
        tape.finishWriting();
        QVERIFY(inFile() == records(4001, 1000));
        QCOMPARE(contents(archivePath()), bytes(csvText(records(-3, 4004))));
        QVERIFY(tape.archiveNote().contains(QDir::toNativeSeparators(archivePath())));
    }

    void laterColumnsAreKept_data()
    {
        QTest::addColumn<QByteArray>("cut"); // left at the end, so the file is written anew
        QTest::newRow("appended") << QByteArray();
        QTest::newRow("written anew") << QByteArray("t,Area,Sq");
    }
    // A file that a later version wrote, with a column more: read, and
    // written with that column, empty for the records added here.
    void laterColumnsAreKept()
    {
        QFETCH(QByteArray, cut);
        std::vector<TapeRecord> withUnit = records(1, 2);
        for (TapeRecord& each : withUnit)
            each.later = {"cm"};
        const std::vector<std::string> unit = {"unit"};
        write(bytes(csvText(withUnit, unit)) + cut);
        Tape tape(path());
        tape.add(record(3));
        tape.finishWriting();
        QVERIFY(inMemory(tape).front() == withUnit.front());
        withUnit.push_back(record(3));
        QCOMPARE(contents(path()), bytes(csvText(withUnit, unit)));
        QVERIFY(tape.notice().isEmpty());
    }

    // A file from before units, without the unit column, reads with no unit,
    // and the first record added writes it anew with the column; the
    // archive of that time goes on in its own columns.
    void fileFromBeforeUnitsGainsTheColumn()
    {
        std::string old = "time,page,shape,measures,decimals,answer,working\r\n";
        for (const TapeRecord& each : records(1, 2))
            old += csvLine(each, 0, false);
        write(bytes(old));
        Tape tape(path());
        TapeRecord withUnit = record(3);
        withUnit.unit = "cm\u00b2";
        tape.add(withUnit);
        tape.finishWriting();
        std::vector<TapeRecord> expected = records(1, 2);
        QVERIFY(inMemory(tape).front() == expected.front());
        expected.push_back(withUnit);
        QCOMPARE(contents(path()), bytes(csvText(expected)));
        QVERIFY(tape.notice().isEmpty());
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

    // A record given new places by the program that wrote it keeps its
    // place, before the records another program added after it.
    void aReplacedRecordKeepsItsPlace()
    {
        write(bytes(csvText(records(1, 1))));
        Tape mine(path());
        mine.add(record(2));
        mine.finishWriting();
        Tape other(path());
        other.add(record(3));
        other.finishWriting();
        QSignalSpy changed(&mine, &Tape::changed);
        mine.replace(record(2), rounded(2));
        mine.finishWriting();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), 1);
        QVERIFY(inMemory(mine) == (std::vector<TapeRecord>{record(1), rounded(2)}));
        QVERIFY(inFile() == (std::vector<TapeRecord>{record(1), rounded(2), record(3)}));
        QVERIFY(mine.notice().isEmpty());
    }

    // Another program cleared the file: the record comes back at its end.
    void aRecordGoneFromTheFileIsAddedAgain()
    {
        Tape mine(path());
        mine.add(record(1));
        mine.finishWriting();
        {
            Tape other(path());
            other.clear();
        }
        mine.replace(record(1), rounded(1));
        mine.add(record(2));
        mine.finishWriting();
        QVERIFY(inMemory(mine) == (std::vector<TapeRecord>{rounded(1), record(2)}));
        QVERIFY(inFile() == (std::vector<TapeRecord>{rounded(1), record(2)}));
    }

    // While another program holds the lock, a record not yet written is
    // written as it is now, and a written one is replaced with the next
    // record that gets the lock; none goes twice into the file.
    void aReplacementWaitsForABusyLock()
    {
        write(bytes(csvText(records(1, 1))));
        Tape mine(path());
        mine.finishWriting();
        auto other = std::make_unique<QLockFile>(path() + u".lock"_s);
        QVERIFY(other->tryLock(0));
        mine.add(record(2));
        mine.replace(record(1), rounded(1));
        mine.replace(record(2), rounded(2));
        mine.finishWriting();
        QVERIFY(inFile() == records(1, 1));
        other.reset();
        mine.add(record(3));
        mine.finishWriting();
        QVERIFY(inFile() == (std::vector<TapeRecord>{rounded(1), rounded(2), record(3)}));
        QVERIFY(inMemory(mine) == inFile());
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
