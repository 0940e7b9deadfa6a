#pragma once

#include "core/tape.h"
#include "shell/tape_file.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace mensora {

// The answers shown, newest last, up to the tape's capacity, kept in the
// tape file. The file is read and written on a thread of its own, so that
// neither the first answer nor any later one waits on the disk or on
// another program's lock. When the file fails the tape goes on for this run
// alone and says so in its notice.
class Tape : public QObject {
    Q_OBJECT
public:
    // Starts reading the tape file at `path`; its records come before any
    // added meanwhile.
    explicit Tape(const QString& path, QObject* parent = nullptr);
    // Waits until every record added is in the file.
    ~Tape() override;

    const std::deque<TapeRecord>& records() const { return records_; }
    // One line on what went wrong with the file; empty while it works.
    const QString& notice() const { return notice_; }

    void add(TapeRecord record);
    void clear();
    // Waits until the file has done all that was asked of it, and takes in
    // what it reported.
    void finishWriting();

    // The local time with its offset, as a record holds it:
    // "2026-03-14T09:26:53+01:00".
    static std::string timeNow();

signals:
    // A record was added at the end; the oldest may have gone.
    void added();
    // The records changed as a whole: read from the file, or cleared.
    void reset();
    void noticeChanged();

private:
    void inWriter(std::function<void()> work);
    void writeFailed();
    void takeLoaded(TapeFile::Loaded loaded);
    QString unwritableNotice() const;
    void setNotice(const QString& text);

    QString path_;
    std::deque<TapeRecord> records_;
    QString notice_;
    bool cleared_ = false; // before the file was read: what it held is dropped

    // Used on the writer thread only.
    TapeFile file_;
    bool writerFailed_ = false;

    QThread writer_;
    std::unique_ptr<QObject> writerContext_;
};

} // namespace mensora
