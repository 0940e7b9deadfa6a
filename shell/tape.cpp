#include "shell/tape.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <cstdlib>
#include <memory>

namespace mensora {

Tape::Tape(const QString& path, QObject* parent)
    : QObject(parent)
    , path_(path)
    , file_(path)
    , writerContext_(std::make_unique<QObject>())
{
    writer_.setObjectName(QStringLiteral("TapeWriter"));
    writerContext_->moveToThread(&writer_);
    writer_.start();
    inWriter([this] {
        auto loaded = std::make_shared<TapeFile::Loaded>(file_.load());
        writerFailed_ = loaded->outcome == TapeFile::Outcome::Unwritable;
        QMetaObject::invokeMethod(
            this, [this, loaded] { takeLoaded(std::move(*loaded)); }, Qt::QueuedConnection);
    });
}

Tape::~Tape()
{
    QMetaObject::invokeMethod(writerContext_.get(), [] {}, Qt::BlockingQueuedConnection);
    writer_.quit();
    writer_.wait();
}

void Tape::inWriter(std::function<void()> work)
{
    QMetaObject::invokeMethod(writerContext_.get(), std::move(work), Qt::QueuedConnection);
}

void Tape::finishWriting()
{
    QMetaObject::invokeMethod(writerContext_.get(), [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void Tape::add(TapeRecord record)
{
    inWriter([this, record] {
        if (!writerFailed_ && !file_.append(record))
            writeFailed();
    });
    records_.push_back(std::move(record));
    if (records_.size() > tapeCapacity)
        records_.pop_front();
    emit added();
}

void Tape::clear()
{
    cleared_ = true;
    inWriter([this] {
        if (!writerFailed_ && !file_.clear())
            writeFailed();
    });
    records_.clear();
    emit reset();
}

// On the writer thread. One failure is enough: the file is not tried again,
// rather than make every later record wait on it.
void Tape::writeFailed()
{
    writerFailed_ = true;
    QMetaObject::invokeMethod(this, [this] { setNotice(unwritableNotice()); }, Qt::QueuedConnection);
}

QString Tape::unwritableNotice() const
{
    return tr("The tape cannot be written to %1: it is kept for this run only.")
        .arg(QDir::toNativeSeparators(path_));
}

void Tape::takeLoaded(TapeFile::Loaded loaded)
{
    if (loaded.outcome == TapeFile::Outcome::Unwritable)
        setNotice(unwritableNotice());
    else if (loaded.outcome == TapeFile::Outcome::MovedAside)
        setNotice(tr("The tape file could not be read: it was moved to %1.bad and the tape starts empty.")
                      .arg(QDir::toNativeSeparators(path_)));
    if (cleared_ || loaded.records.empty())
        return;
    records_.insert(records_.begin(), loaded.records.begin(), loaded.records.end());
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
    const int minutes = std::abs(now.offsetFromUtc()) / 60;
    const QString offset = QStringLiteral("%1%2:%3")
                               .arg(QChar(now.offsetFromUtc() < 0 ? u'-' : u'+'))
                               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return (now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + offset).toStdString();
}

} // namespace mensora
