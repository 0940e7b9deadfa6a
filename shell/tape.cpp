#include "shell/tape.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace mensora {

Tape::Tape(const QString& path, QObject* parent)
    : QObject(parent)
    , file_(path)
{
    TapeFile::Loaded loaded = file_.load();
    const std::size_t kept = std::min(loaded.records.size(), tapeCapacity);
    records_.assign(std::make_move_iterator(loaded.records.end() - kept), std::make_move_iterator(loaded.records.end()));
    if (loaded.outcome == TapeFile::Outcome::Unwritable)
        fileFailed();
    else if (loaded.outcome == TapeFile::Outcome::MovedAside)
        notice_ = QStringLiteral("The tape file could not be read: it was moved to %1.bad and the tape starts empty.")
                      .arg(QDir::toNativeSeparators(path));
}

void Tape::add(TapeRecord record)
{
    if (fileWorks_ && !file_.append(record))
        fileFailed();
    records_.push_back(std::move(record));
    if (records_.size() > tapeCapacity)
        records_.pop_front();
    emit added();
}

std::string Tape::timeNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int minutes = std::abs(now.offsetFromUtc()) / 60;
    const QString offset = QStringLiteral("%1%2:%3")
                               .arg(QChar(now.offsetFromUtc() < 0 ? u'-' : u'+'))
                               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return (now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + offset).toStdString();
}

void Tape::clear()
{
    if (fileWorks_ && !file_.clear())
        fileFailed();
    records_.clear();
    emit cleared();
}

// One failure is enough: the tape stops trying the file rather than make
// every later answer wait on it again.
void Tape::fileFailed()
{
    fileWorks_ = false;
    notice_ = QStringLiteral("The tape cannot be written to %1: it is kept for this run only.")
                  .arg(QDir::toNativeSeparators(file_.path()));
    emit noticeChanged();
}

} // namespace mensora
