#pragma once

#include "core/working.h"

#include <cstddef>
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

    friend bool operator==(const TapeRecord&, const TapeRecord&) = default;
};

// The tape keeps the newest records up to this count.
inline constexpr std::size_t tapeCapacity = 1000;

inline constexpr std::string_view tapeHeader = "time,page,shape,measures,decimals,answer,working";

// A tab caption as it reads: "&" markers dropped, "&&" as "&", the blanks
// around it trimmed.
std::string captionText(std::string_view caption);

// The record of an answer that a page showed, at `time`, on the page whose
// tab reads `tabCaption`, under the title `title` as the page showed it.
TapeRecord tapeRecord(const ShownAnswer& shown, std::string time, std::string_view tabCaption, std::string_view title);

// A record as a CSV line (RFC 4180) with its CR LF.
std::string csvLine(const TapeRecord& record);
// The header line and the records.
std::string csvText(std::span<const TapeRecord> records);

struct ReadTape {
    std::vector<TapeRecord> records; // the complete ones, in file order
    bool cutShort = false; // the text ended inside a record, which was left out
};

// The records of a tape file's text. A last record that the text ends
// inside of was being written when the writer stopped: it is left out.
// Gives nothing for text that is no tape file (another header, other
// columns, broken quoting, a decimal count that is no whole number, bytes
// that are not UTF-8).
std::optional<ReadTape> readTape(std::string_view text);

// The record as a pupil writes it in an exercise book: the title, the
// measures, the formula, the numbers put in and the answer, a line each.
std::vector<std::string> recordLines(const TapeRecord& record);
// The records' lines, a blank line between records.
std::string plainText(std::span<const TapeRecord> records);

} // namespace mensora
