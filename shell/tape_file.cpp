#include "shell/tape_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace mensora {
namespace {

// Another program holds the lock only while it writes one file.
constexpr int lockWaitMs = 1000;
// A full tape is trimmed back to its capacity once this many records more
// have been added, not on every answer.
constexpr std::size_t trimSlack = 100;
// The file is read in parts of this size, so that reading a large one takes
// memory for the records kept, not for its text.
constexpr qint64 partSize = 64 * 1024;

bool writeAll(QIODevice& file, std::string_view text)
{
    return file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

std::vector<TapeRecord> taken(TapeReader& reader)
{
    return {std::make_move_iterator(reader.records().begin()), std::make_move_iterator(reader.records().end())};
}

} // namespace

TapeFile::TapeFile(QString path)
    : path_(std::move(path))
    , lockWaitMs_(lockWaitMs)
{
}

QString TapeFile::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/working.csv");
}

QString TapeFile::archivePath() const
{
    const QFileInfo file(path_);
    return file.path() + u'/' + file.completeBaseName() + QStringLiteral("-archive.csv");
}

// The first name not taken: the program never writes over a set-aside file.
QString TapeFile::newSetAsidePath() const
{
    const QFileInfo file(path_);
    for (int number = 1;; ++number) {
        const QString name = file.path() + u'/' + file.completeBaseName() + QStringLiteral("-damaged-%1.csv").arg(number);
        if (!QFile::exists(name))
            return name;
    }
}

TapeFile::Outcome TapeFile::lockFailure(const QLockFile& lock) const
{
    return lock.error() == QLockFile::LockFailedError ? Outcome::Busy : Outcome::Failed;
}

TapeFile::Read TapeFile::readHeld(TapeReader& reader) const
{
    QFile file(path_);
    if (!file.exists()) {
        reader.finish();
        return Read::Done;
    }
    if (!file.open(QIODevice::ReadOnly))
        return Read::Failed;
    QByteArray part(partSize, Qt::Uninitialized);
    while (!reader.headerMissing()) {
        const qint64 size = file.read(part.data(), partSize);
        if (size < 0)
            return Read::Failed;
        if (size == 0)
            break;
        reader.read({part.constData(), static_cast<std::size_t>(size)});
    }
    reader.finish();
    return Read::Done;
}

TapeFile::Loaded TapeFile::load()
{
    QLockFile lock(path_ + QStringLiteral(".lock"));
    TapeReader reader(tapeCapacity);
    const bool folder = QDir().mkpath(QFileInfo(path_).path());
    if (!folder || !lock.tryLock(lockWaitMs_)) {
        // The records can still be shown; nothing is moved or written.
        readHeld(reader);
        inFile_ = reader.recordCount();
        return {taken(reader), folder ? lockFailure(lock) : Outcome::Failed};
    }
    if (readHeld(reader) == Read::Failed)
        return {{}, Outcome::Failed};
    if (reader.headerMissing() || reader.damagedCount() > 0) {
        std::vector<TapeRecord> kept;
        const Outcome outcome = rewriteHeld({}, &kept);
        return {outcome == Outcome::Done ? std::move(kept) : taken(reader), outcome};
    }
    inFile_ = reader.recordCount();
    return {taken(reader), Outcome::Done};
}

// Every record ends in CR LF and nothing else does, so a file ending
// otherwise ends in a record that was cut short.
bool TapeFile::endsWithWholeRecord() const
{
    QFile file(path_);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.size() == 0 || (file.seek(file.size() - 2) && file.read(2) == "\r\n");
}

std::optional<TapeFile::Columns> TapeFile::headerColumns(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return Columns{};
    // A header is far shorter than this.
    constexpr qint64 headerPart = 4096;
    TapeReader reader(0);
    reader.read(file.read(headerPart).toStdString());
    reader.finish();
    if (reader.headerMissing())
        return std::nullopt;
    return Columns{reader.hasUnitColumn(), reader.laterColumns().size()};
}

// Writes the file anew from what it holds now and the `changes`, the newest
// records up to the capacity. The older ones are appended to the archive,
// damaged lines go to a set-aside file, and a file with no tape header is
// set aside whole; all of that before the file is replaced, so that a
// failure leaves every record where it was.
TapeFile::Outcome TapeFile::rewriteHeld(std::span<const TapeChange> changes, std::vector<TapeRecord>* kept)
{
    TapeReader reader(tapeCapacity);
    QFile archive(archivePath());
    bool archived = true;
    bool archiveHasUnit = true; // an archive from before units goes on without
    const auto toArchive = [&](const TapeRecord& record) {
        const std::vector<std::string>& later = reader.laterColumns();
        if (archived && !archive.isOpen()) {
            const std::optional<Columns> columns = headerColumns(archive.fileName());
            archiveHasUnit = !columns || columns->unit;
            archived = archive.open(QIODevice::WriteOnly | QIODevice::Append)
                && (archive.size() > 0 || writeAll(archive, csvHeader(later)));
        }
        archived = archived && writeAll(archive, csvLine(record, later.size(), archiveHasUnit));
    };
    reader.older = toArchive;
    QFile aside;
    bool setAside = true;
    reader.damaged = [&](std::string_view line) {
        if (!aside.isOpen()) {
            aside.setFileName(newSetAsidePath());
            setAside = aside.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        }
        setAside = setAside && writeAll(aside, line);
    };
    if (readHeld(reader) == Read::Failed)
        return Outcome::Failed;
    if (reader.headerMissing()) {
        const QString name = newSetAsidePath();
        if (!QFile::rename(path_, name))
            return Outcome::Failed;
        setAside_ = {name, true};
    }
    std::vector<TapeRecord> records = taken(reader);
    for (const TapeChange& change : changes) {
        const std::optional<std::size_t> replaced
            = change.replacing ? newestIndexOf(records, *change.replacing) : std::nullopt;
        if (replaced)
            records[*replaced] = change.record;
        else
            records.push_back(change.record);
    }
    const std::size_t older = records.size() > tapeCapacity ? records.size() - tapeCapacity : 0;
    std::for_each(records.begin(), records.begin() + std::ptrdiff_t(older), toArchive);
    records.erase(records.begin(), records.begin() + std::ptrdiff_t(older));
    if (!archived || (archive.isOpen() && !archive.flush()) || !setAside || (aside.isOpen() && !aside.flush()))
        return Outcome::Failed;
    if (aside.isOpen())
        setAside_ = {aside.fileName(), false};

    QSaveFile file(path_);
    bool written = file.open(QIODevice::WriteOnly) && writeAll(file, csvHeader(reader.laterColumns()));
    for (const TapeRecord& record : records)
        written = written && writeAll(file, csvLine(record, reader.laterColumns().size()));
    if (!written || !file.commit())
        return Outcome::Failed;
    inFile_ = records.size();
    if (kept)
        *kept = std::move(records);
    return Outcome::Done;
}

TapeFile::Outcome TapeFile::write(std::span<const TapeChange> changes)
{
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!QDir().mkpath(QFileInfo(path_).path()))
        return Outcome::Failed;
    if (!lock.tryLock(lockWaitMs_))
        return lockFailure(lock);
    const std::optional<Columns> columns = headerColumns(path_);
    const bool replacing = std::any_of(changes.begin(), changes.end(),
                                       [](const TapeChange& change) { return change.replacing.has_value(); });
    // A record replaced, a cut record dropped, the tape trimmed, a file from
    // before units given the unit column, or a file that another program
    // left with no tape header set aside, by writing it anew.
    if (replacing || !columns || !columns->unit || !endsWithWholeRecord()
        || inFile_ + changes.size() > tapeCapacity + trimSlack)
        return rewriteHeld(changes);
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return Outcome::Failed;
    std::string text = file.size() == 0 ? csvHeader() : std::string();
    for (const TapeChange& change : changes)
        text += csvLine(change.record, columns->later);
    // One write of the whole records: another program's appends never fall
    // between their parts.
    if (!writeAll(file, text) || !file.flush())
        return Outcome::Failed;
    inFile_ += changes.size();
    return Outcome::Done;
}

TapeFile::Outcome TapeFile::clear()
{
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!QDir().mkpath(QFileInfo(path_).path()))
        return Outcome::Failed;
    if (!lock.tryLock(lockWaitMs_))
        return lockFailure(lock);
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || !writeAll(file, csvHeader()) || !file.commit())
        return Outcome::Failed;
    inFile_ = 0;
    return Outcome::Done;
}

} // namespace mensora
