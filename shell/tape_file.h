#pragma once

#include "core/tape.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace mensora {

// The tape kept between runs: working.csv in the application's data folder.
// Several running programs share it; each change is made under a QLockFile
// beside it, an append writes whole records, and a trim reads the file
// again so that the records another program added are kept.
class TapeFile {
public:
    explicit TapeFile(QString path);

    // working.csv in QStandardPaths::AppDataLocation.
    static QString standardPath();
    const QString& path() const { return path_; }

    enum class Outcome {
        Read,
        MovedAside, // the file was no tape file: it is now working.csv.bad
        Unwritable, // the folder or file cannot be written, or stays locked
    };
    struct Loaded {
        std::vector<TapeRecord> records;
        Outcome outcome = Outcome::Read;
    };
    // Reads every record in the file; a missing file has none.
    Loaded load();
    // Each returns false when the file could not be written.
    bool append(const TapeRecord& record);
    bool clear();

private:
    // These expect the lock to be held.
    std::optional<std::vector<TapeRecord>> readHeld(bool* movedAside = nullptr);
    bool endsWithWholeRecord() const;
    bool rewrite(std::span<const TapeRecord> records);

    QString path_;
    // The records this program knows the file to hold; another program's
    // appends are found when a trim reads the file again.
    std::size_t inFile_ = 0;
};

} // namespace mensora
