#pragma once

#include "core/tape.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QLockFile;

namespace mensora {

// A record to write: added at the end, or put in the place of the record
// `replacing` names (found by isSameRecord), or added at the end when the
// file no longer holds that one.
struct TapeChange {
    TapeRecord record;
    std::optional<TapeRecord> replacing;
};

// The tape kept between runs: working.csv in the application's data folder.
// Several running programs share it; each change is made under a QLockFile
// beside it, an append writes whole records, and a trim reads the file
// again so that the records another program added are kept.
//
// No record is ever dropped: a trim appends the older records to
// working-archive.csv beside the file, and a damaged line, or a file that is
// no tape at all, goes to a set-aside file of its own (working-damaged-1.csv,
// -2, ...), which the program never removes.
class TapeFile {
public:
    explicit TapeFile(QString path);

    // working.csv in QStandardPaths::AppDataLocation.
    static QString standardPath();
    const QString& path() const { return path_; }
    // working-archive.csv beside the file.
    QString archivePath() const;

    enum class Outcome {
        Done,
        Busy, // another program holds the lock: nothing was read or written
        Failed, // the folder or file cannot be written, or the disk is full
    };
    struct Loaded {
        std::vector<TapeRecord> records; // the newest, up to the tape's capacity
        Outcome outcome = Outcome::Done; // Busy and Failed still read what they can
    };
    Loaded load();
    // The changes in order; either all are written or none. A replacement
    // writes the file anew from what it holds then, so that the records
    // another program added stay.
    Outcome write(std::span<const TapeChange> changes);
    Outcome clear();
    // How long a change waits for another program's lock.
    void setLockWait(int milliseconds) { lockWaitMs_ = milliseconds; }

    // The set-aside file that the last load or change made, if any, and
    // whether it holds the whole file (no tape at all) or damaged lines.
    struct SetAside {
        QString path;
        bool wholeFile = false;
    };
    SetAside takeSetAside() { return std::exchange(setAside_, {}); }

private:
    enum class Read { Done, Failed };
    Read readHeld(TapeReader& reader) const;
    bool endsWithWholeRecord() const;
    // The columns of a tape file's header after the seven: whether the unit
    // column is there, and how many a later version added.
    struct Columns {
        bool unit = true;
        std::size_t later = 0;
    };
    // Nothing when the file has no tape header; an empty or missing file
    // gets this version's columns.
    static std::optional<Columns> headerColumns(const QString& path);
    QString newSetAsidePath() const;
    // These expect the lock to be held.
    Outcome rewriteHeld(std::span<const TapeChange> changes, std::vector<TapeRecord>* kept = nullptr);
    Outcome lockFailure(const QLockFile& lock) const;

    QString path_;
    int lockWaitMs_;
    // The records this program knows the file to hold; another program's
    // appends are found when a trim reads the file again.
    std::size_t inFile_ = 0;
    SetAside setAside_;
};

} // namespace mensora
