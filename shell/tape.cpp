/*
 * Keeps the list of answers in memory and has a writer thread bring the file into step with it.
 * Each change is made to the list at once and queued for the writer, which holds it as pending
 * until the file accepts it. Results come back as calls queued to the tape, so they take effect
 * only when its own thread handles events or finishWriting is called.
 */
#include "shell/tape.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace mensora {

namespace {

// As the window closes, a record still waiting for another program's lock
// waits this long for it.
constexpr int closingLockWaitMs = 10000;

} // namespace

Tape::Tape(const QString& path, QObject* parent)
    : QObject(parent)
    , path_(path)
    , file_(path)
    , writerContext_(std::make_unique<QObject>())
{
    writer_.setObjectName(QStringLiteral("TapeWriter"));
    writerContext_->moveToThread(&writer_);
    writer_.start();
    // The load is the first call queued, so it runs before any write: the loaded records cannot
    // include those added meanwhile, and takeLoaded can join the two without duplicates.
    inWriter([this] {
        auto loaded = std::make_shared<TapeFile::Loaded>(file_.load());
        QMetaObject::invokeMethod(
            this, [this, loaded] { takeLoaded(std::move(loaded->records)); }, Qt::QueuedConnection);
        report(Step::Load, loaded->outcome);
    });
}

Tape::~Tape()
{
    // Runs behind all work queued earlier, and blocks so that the members the lambda uses stay
    // alive until it is done.
    QMetaObject::invokeMethod(
        writerContext_.get(),
        [this] {
            if (pending_.empty() && !clearPending_)
                return;
            file_.setLockWait(closingLockWaitMs);
            if (clearPending_)
                clearPending_ = file_.clear() != TapeFile::Outcome::Done;
            if (!clearPending_ && !pending_.empty())
                file_.write(pending_);
        },
        Qt::BlockingQueuedConnection);
    // The thread must have ended before the members are destroyed, as a QThread may not be
    // destroyed while it runs.
    writer_.quit();
    writer_.wait();
}

void Tape::inWriter(std::function<void()> work)
{
    // Queued calls run one at a time in the order given, so the pending changes need no lock.
    QMetaObject::invokeMethod(writerContext_.get(), std::move(work), Qt::QueuedConnection);
}

void Tape::finishWriting()
{
    // The empty call returns once everything queued before it has run. The reports of that work
    // are then waiting for this object, and the next line delivers them without an event loop.
    QMetaObject::invokeMethod(writerContext_.get(), [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void Tape::add(TapeRecord record)
{
    // The lambda copies the record before it is moved into the list below.
    inWriter([this, record] {
        pending_.push_back({record, std::nullopt});
        writePending();
    });
    keepNewest(std::move(record));
}

void Tape::keepNewest(TapeRecord record)
{
    records_.push_back(std::move(record));
    if (records_.size() > tapeCapacity)
        records_.pop_front();
    emit added();
}

void Tape::replace(const TapeRecord& old, TapeRecord updated)
{
    inWriter([this, old, updated] {
        // A record still waiting for the lock is written as it is now.
        const auto waiting = std::find_if(pending_.rbegin(), pending_.rend(),
                                          [&old](const TapeChange& change) { return isSameRecord(change.record, old); });
        // Only the new content changes; what the entry replaces in the file stays. With A in the
        // file and A to B waiting, a change of B to C leaves a single entry, A to C. A waiting new
        // record stays a new one.
        if (waiting != pending_.rend())
            waiting->record = updated;
        else
            pending_.push_back({updated, old});
        writePending();
    });
    if (const std::optional<std::size_t> row = newestIndexOf(records_, old)) {
        records_[*row] = std::move(updated);
        emit changed(static_cast<int>(*row));
    } else {
        keepNewest(std::move(updated));
    }
}

void Tape::clear()
{
    // Stops takeLoaded from bringing old records back if the load's result is still on its way.
    cleared_ = true;
    inWriter([this] {
        pending_.clear();
        clearPending_ = true;
        writePending();
    });
    records_.clear();
    emit reset();
}

// On the writer thread. What cannot be written now stays pending and is
// tried again with the next record.
void Tape::writePending()
{
    TapeFile::Outcome outcome = TapeFile::Outcome::Done;
    if (clearPending_) {
        outcome = file_.clear();
        clearPending_ = outcome != TapeFile::Outcome::Done;
    }
    // Records wait until the clear has succeeded; written earlier, they would be wiped when the
    // clear is tried again.
    if (!clearPending_ && !pending_.empty()) {
        outcome = file_.write(pending_);
        if (outcome == TapeFile::Outcome::Done)
            pending_.clear();
    }
    report(Step::Write, outcome);
}

// On the writer thread: tells the tape what the file did.
void Tape::report(Step step, TapeFile::Outcome outcome)
{
    const TapeFile::SetAside setAside = file_.takeSetAside();
    // Looked up here to keep this disk access off the tape's own thread.
    const bool archived = QFileInfo::exists(file_.archivePath());
    QMetaObject::invokeMethod(
        this, [this, step, outcome, setAside, archived] { takeReport(step, outcome, setAside, archived); },
        Qt::QueuedConnection);
}

void Tape::takeReport(Step step, TapeFile::Outcome outcome, const TapeFile::SetAside& setAside, bool archived)
{
    const QString file = QDir::toNativeSeparators(setAside.path);
    switch (outcome) {
    case TapeFile::Outcome::Failed:
        // A failed load sets the notice but sends no signal, and leaves failureTold_ unset, so the
        // first failed write is still told.
        setNotice(unwritableNotice());
        // Told once: a box on every answer would stop the pupil's work.
        if (step == Step::Write && !std::exchange(failureTold_, true))
            emit writeFailed(notice_);
        break;
    // Success withdraws only the unwritable notice; one about lines set aside stays after later
    // writes succeed.
    case TapeFile::Outcome::Done:
        if (setAside.wholeFile)
            setNotice(tr("The tape file could not be read: it was moved to %1 and the tape starts empty.").arg(file));
        else if (!setAside.path.isEmpty())
            setNotice(tr("Some lines of the tape file could not be read: they were moved to %1.").arg(file));
        else if (notice_ == unwritableNotice())
            setNotice({});
        break;
    case TapeFile::Outcome::Busy:
        break;
    }
    if (archived && archiveNote_.isEmpty()) {
        archiveNote_ = tr("Older records are kept in %1.").arg(QDir::toNativeSeparators(file_.archivePath()));
        emit noticeChanged();
    }
}

QString Tape::unwritableNotice() const
{
    return tr("The tape cannot be written to %1: it is kept for this run only.")
        .arg(QDir::toNativeSeparators(path_));
}

void Tape::takeLoaded(std::vector<TapeRecord> loaded)
{
    if (cleared_ || loaded.empty())
        return;
    // The list is trimmed from the front, so loaded records give way to those added meanwhile:
    // with a full file and two added, the first two loaded go.
    records_.insert(records_.begin(), std::make_move_iterator(loaded.begin()), std::make_move_iterator(loaded.end()));
    while (records_.size() > tapeCapacity)
        records_.pop_front();
    emit reset();
}

void Tape::setNotice(const QString& text)
{
    notice_ = text;
    emit noticeChanged();
}

std::string Tape::timeNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The sign is taken off first, as it would otherwise show in both parts: -12600 seconds gives
    // 210 minutes, written "-03:30".
    const int minutes = std::abs(now.offsetFromUtc()) / 60;
    const QString offset = QStringLiteral("%1%2:%3")
                               .arg(QChar(now.offsetFromUtc() < 0 ? u'-' : u'+'))
                               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return (now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + offset).toStdString();
}

} // namespace mensora
