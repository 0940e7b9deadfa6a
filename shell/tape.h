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
#include <vector>

namespace mensora {

// The answers shown, newest last, up to the tape's capacity, kept in the
// tape file. The file is read and written on a thread of its own, so that
// neither the first answer nor any later one waits on the disk or on
// another program's lock. A record that cannot be written yet, while
// another program holds the lock, waits and is written with the next one or
// when the tape closes. When the file truly cannot be written the tape goes
// on for this run and says so, in its notice and once in writeFailed.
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
    // Where the records that the tape has no room for are kept; empty until
    // there are some.
    const QString& archiveNote() const { return archiveNote_; }

    void add(TapeRecord record);
    // Puts `updated` in the place of the record `old`, here and in the file,
    // found there by its time, page, shape and measures among the records
    // of other programs; adds it at the end where that record is gone.
    void replace(const TapeRecord& old, TapeRecord updated);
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
    // The record at `row` was replaced.
    void changed(int row);
    // The records changed as a whole: read from the file, or cleared.
    void reset();
    // The notice or the archive note changed.
    void noticeChanged();
    // A record could not be written: sent once a run, as soon as the writer
    // finds out, with the notice's text.
    void writeFailed(const QString& text);

private:
    enum class Step { Load, Write };
    void inWriter(std::function<void()> work);
    void keepNewest(TapeRecord record);
    void writePending();
    void report(Step step, TapeFile::Outcome outcome);
    void takeReport(Step step, TapeFile::Outcome outcome, const TapeFile::SetAside& setAside, bool archived);
    void takeLoaded(std::vector<TapeRecord> loaded);
    QString unwritableNotice() const;
    void setNotice(const QString& text);

    QString path_;
    std::deque<TapeRecord> records_;
    QString notice_;
    QString archiveNote_;
    bool cleared_ = false; // before the file was read: what it held is dropped
    bool failureTold_ = false;

    // Used on the writer thread only.
    TapeFile file_;
    std::vector<TapeChange> pending_;
    bool clearPending_ = false;

    QThread writer_;
    std::unique_ptr<QObject> writerContext_;
};

} // namespace mensora
