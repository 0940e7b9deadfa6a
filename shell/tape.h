#pragma once

#include "core/tape.h"
#include "shell/tape_file.h"

#include <QObject>
#include <QString>

#include <deque>
#include <string>

namespace mensora {

// The answers shown, newest last, up to the tape's capacity, kept in the
// tape file. When the file fails the tape goes on for this run alone and
// says so in its notice.
class Tape : public QObject {
    Q_OBJECT
public:
    // Reads the tape file at `path`.
    explicit Tape(const QString& path, QObject* parent = nullptr);

    const std::deque<TapeRecord>& records() const { return records_; }
    // One line on what went wrong with the file; empty while it works.
    const QString& notice() const { return notice_; }

    void add(TapeRecord record);
    // The local time with its offset, as a record holds it:
    // "2026-03-14T09:26:53+01:00".
    static std::string timeNow();
    void clear();

signals:
    // A record was added at the end; the oldest may have gone.
    void added();
    void cleared();
    void noticeChanged();

private:
    void fileFailed();

    TapeFile file_;
    bool fileWorks_ = true;
    std::deque<TapeRecord> records_;
    QString notice_;
};

} // namespace mensora
