#include "shell/tape_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace mensora {
namespace {

// Another program holds the lock only while it writes one file.
constexpr int lockWaitMs = 1000;
// A full tape is trimmed back to its capacity once this many records more
// have been added, not on every answer.
constexpr std::size_t trimSlack = 100;

std::string_view view(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

TapeFile::TapeFile(QString path)
    : path_(std::move(path))
{
}

QString TapeFile::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/working.csv");
}

TapeFile::Loaded TapeFile::load()
{
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!QDir().mkpath(QFileInfo(path_).path()) || !lock.tryLock(lockWaitMs)) {
        // The records can still be shown; nothing is moved or written.
        QFile file(path_);
        std::optional<ReadTape> tape;
        if (file.open(QIODevice::ReadOnly))
            tape = readTape(view(file.readAll()));
        return {tape ? std::move(tape->records) : std::vector<TapeRecord>{}, Outcome::Unwritable};
    }
    bool movedAside = false;
    std::optional<std::vector<TapeRecord>> records = readHeld(&movedAside);
    if (!records)
        return {{}, Outcome::Unwritable};
    inFile_ = records->size();
    return {std::move(*records), movedAside ? Outcome::MovedAside : Outcome::Read};
}

std::optional<std::vector<TapeRecord>> TapeFile::readHeld(bool* movedAside)
{
    QFile file(path_);
    if (!file.exists())
        return std::vector<TapeRecord>{};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (std::optional<ReadTape> tape = readTape(view(file.readAll())))
        return std::move(tape->records);
    file.close();
    const QString aside = path_ + QStringLiteral(".bad");
    QFile::remove(aside);
    if (!QFile::rename(path_, aside))
        return std::nullopt;
    if (movedAside)
        *movedAside = true;
    return std::vector<TapeRecord>{};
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

bool TapeFile::rewrite(std::span<const TapeRecord> records)
{
    if (records.size() > tapeCapacity)
        records = records.last(tapeCapacity);
    QSaveFile file(path_);
    const std::string text = csvText(records);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size())
        || !file.commit())
        return false;
    inFile_ = records.size();
    return true;
}

bool TapeFile::append(const TapeRecord& record)
{
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!QDir().mkpath(QFileInfo(path_).path()) || !lock.tryLock(lockWaitMs))
        return false;
    if (!endsWithWholeRecord() || inFile_ >= tapeCapacity + trimSlack) {
        // The cut record is dropped, or the tape trimmed, by writing the
        // file anew from what it holds now.
        std::optional<std::vector<TapeRecord>> records = readHeld();
        if (!records)
            return false;
        records->push_back(record);
        return rewrite(*records);
    }
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    std::string text = file.size() == 0 ? std::string(tapeHeader) + "\r\n" : std::string();
    text += csvLine(record);
    // One write of the whole record: another program's appends never fall
    // between its parts.
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.flush())
        return false;
    ++inFile_;
    return true;
}

bool TapeFile::clear()
{
    QLockFile lock(path_ + QStringLiteral(".lock"));
    return QDir().mkpath(QFileInfo(path_).path()) && lock.tryLock(lockWaitMs) && rewrite({});
}

} // namespace mensora
