#pragma once

#include "core/number_text.h"
#include "core/working.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mensora {

// One answer on the tape, each field as the tape file holds it.
struct TapeRecord {
    std::string time; // ISO 8601, local time with its offset
    std::string page; // the tab caption as it reads
    std::string shape; // the shape's title
    std::string measures; // "a = 45; r = 10"
    int decimals = 0;
    std::string answer; // as shown, without the blanks around it
    std::string working;
    // The answer's unit, "cm²"; empty for none, and in files from before
    // units were kept.
    std::string unit;
    // The fields of the columns after these, which a later version writes:
    // kept as they are when the file is written anew.
    std::vector<std::string> later;

    friend bool operator==(const TapeRecord&, const TapeRecord&) = default;
};

// The tape keeps the newest records up to this count.
inline constexpr std::size_t tapeCapacity = 1000;

// The seven columns that every tape file begins with; files of this
// version go on with the column "unit".
inline constexpr std::string_view tapeHeader = "time,page,shape,measures,decimals,answer,working";
inline constexpr std::string_view unitColumn = "unit";

// A tab caption as it reads: "&" markers dropped, "&&" as "&", the blanks
// around it trimmed.
std::string captionText(std::string_view caption);

// The record of an answer that a page showed, at `time`, on the page whose
// tab reads `tabCaption`, under the title `title` as the page showed it.
// `option` says, as the page words it, whether the shape's option box was
// ticked ("with ends"); its measures end with it. Empty for a shape without
// an option box. `capacityWord` leads a volume's capacity line, in the
// page's language.
TapeRecord tapeRecord(const ShownAnswer& shown, std::string time, std::string_view tabCaption, std::string_view title,
                      std::string_view option = {}, std::string_view capacityWord = "Capacity");

// The working as the tape file keeps it: its lines in one field, parted by
// line feeds, the answer's line led by `answerMark`. Older files hold the
// working on one line, its steps parted by " = " and " ≈ ".
inline constexpr std::string_view answerMark = "*";
std::string workingField(const Working& working);

// Whether `record` is the one that `sought` was, as a program that wrote it
// finds it again among other programs' records: by its time, page, shape
// and measures.
bool isSameRecord(const TapeRecord& record, const TapeRecord& sought);

// Where the newest record that is `sought` stands in `records`; nothing
// when none is.
template <typename Records>
std::optional<std::size_t> newestIndexOf(const Records& records, const TapeRecord& sought)
{
    for (std::size_t i = records.size(); i-- > 0;) {
        if (isSameRecord(records[i], sought))
            return i;
    }
    return std::nullopt;
}

// The header line, with the unit column and the `later` columns after the
// seven, and its CR LF.
std::string csvHeader(std::span<const std::string> later = {});
// A record as a CSV line (RFC 4180) with its CR LF, in a file with
// `laterCount` columns after the unit's: its later fields are padded with
// empty ones, or cut, to that count. A file from before units has no unit
// column, and its lines none.
std::string csvLine(const TapeRecord& record, std::size_t laterCount = 0, bool withUnit = true);
// The header line and the records.
std::string csvText(std::span<const TapeRecord> records, std::span<const std::string> later = {});

// Reads a tape file's text part by part, as it comes from the disk, in
// memory that grows with the records kept, not with the file.
//
// The file must begin with a header whose first seven columns are the
// tape's (quoted or not), then the unit column where the file has one; the
// columns after them are a later version's and are kept. A line that is no record of that header (broken quoting, too few
// or too many fields, a decimal count that is no whole number, bytes that
// are not UTF-8) is damaged: it costs that line alone. A last record that
// the text ends inside of was being written when the writer stopped: it is
// left out.
class TapeReader {
public:
    // Keeps the newest `keep` records; older ones go to `older`, in file
    // order, as newer ones push them out.
    explicit TapeReader(std::size_t keep = std::numeric_limits<std::size_t>::max());

    std::function<void(const TapeRecord&)> older;
    // Each damaged line as the text holds it, with its line end.
    std::function<void(std::string_view)> damaged;

    void read(std::string_view part);
    // The text has ended.
    void finish();

    // The text does not begin with a tape header: it is no tape file, and
    // nothing after its first line is read.
    bool headerMissing() const { return state_ == State::NoHeader; }
    bool hasUnitColumn() const { return hasUnit_; }
    const std::vector<std::string>& laterColumns() const { return later_; }
    std::deque<TapeRecord>& records() { return records_; }
    // Every sound record read, kept or not.
    std::size_t recordCount() const { return recordCount_; }
    std::size_t damagedCount() const { return damagedCount_; }
    bool cutShort() const { return cutShort_; }

private:
    enum class State { BeforeHeader, Records, NoHeader };
    void readLines(bool atEnd);
    void takeHeader(std::vector<std::string>& fields, bool sound);
    void takeRecord(std::vector<std::string>& fields, bool sound, std::string_view line);

    std::size_t keep_;
    State state_ = State::BeforeHeader;
    std::string buffer_; // the text not yet read as lines
    bool markLookedFor_ = false; // the byte order mark, at the start only
    std::size_t readAgainAt_ = 0; // an unfinished line is scanned again once the buffer is this long
    bool hasUnit_ = false;
    std::vector<std::string> later_;
    std::deque<TapeRecord> records_;
    std::size_t recordCount_ = 0;
    std::size_t damagedCount_ = 0;
    bool cutShort_ = false;
};

struct ReadTape {
    std::vector<std::string> laterColumns;
    std::vector<TapeRecord> records; // the sound ones, in file order
    std::string damaged; // the damaged lines as the text holds them
    bool cutShort = false; // the text ended inside a record, which was left out
};

// The whole of a tape file's text at once; nothing for text that does not
// begin with a tape header.
std::optional<ReadTape> readTape(std::string_view text);

// The record as a pupil writes it in an exercise book: the title, the
// measures, then each step of the working, a line each, the numbers with
// `mark`. The title stays as it was recorded. A record of an older version
// shows its working as it did then, its answer last.
struct RecordLines {
    std::vector<std::string> lines;
    std::size_t answerLine = 0; // the line that is shown in bold, with the title
};
RecordLines recordLines(const TapeRecord& record, DecimalMark mark);
// The records' lines, each record led by `heading`, the line that the
// window shows above it (its time and page), a blank line between records.
std::string plainText(std::span<const TapeRecord> records, DecimalMark mark,
                      const std::function<std::string(const TapeRecord&)>& heading);

} // namespace mensora
