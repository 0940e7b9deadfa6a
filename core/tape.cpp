/*
 * Turns shown answers into CSV records and reads them back, surviving lines that are broken or cut
 * off. Going out, a record passes through csvField field by field. Coming in, TapeReader gathers
 * parts in one buffer, readRow splits off a line at a time, and takeHeader must accept the first
 * line before takeRecord sees the others, because the header settles how many fields a record has.
 * Callers set the two callbacks before the first read and call finish after the last, since text
 * may wait in the buffer until then. recordLines and plainText lay records out for people, not for
 * reading back.
 */
#include "core/tape.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace mensora {
namespace {

constexpr std::size_t columnCount = 7;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Strips spaces only; tabs and line breaks stay. The result is a view into `text`, so it must not
// outlive it.
std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Line breaks inside a field are written as LF alone, so that in a tape
// file CR LF ends a record and nothing else: a file that does not end in
// CR LF ends inside a record.
std::string csvField(std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(field);
    std::string quoted = "\"";
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c == '"') {
            quoted += "\"\"";
        } else if (c == '\r') {
            // CR LF and a lone CR both become one LF: the field a, CR, LF, b is written as "a LF
            // b" in quotes. readRow relies on this when it takes any CR LF as the end of a line.
            quoted += '\n';
            if (i + 1 < field.size() && field[i + 1] == '\n')
                ++i;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the sequence length; 0 stands for a byte that cannot lead,
        // such as a continuation byte 0x80 to 0xBF.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length, the least code point that needs that many bytes, so that overlong
        // forms fail. The bytes C2 B2 give 2 << 6 | 0x32 = 0xB2, which is at least 0x80 and
        // passes; C0 80 gives 0 and fails. Surrogates and codes above 0x10FFFF fail as well.
        constexpr std::array<char32_t, 5> smallest = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// The number must fill the whole text: "2" passes, while "2 ", "+2", "2.5" and a number too large
// for int give nothing. A leading minus is accepted.
std::optional<int> wholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Must name the same columns in the same order as tapeHeader and quotedHeader: takeHeader compares
// parsed fields with this array, isHeaderStart compares raw text with the other two.
constexpr std::array<std::string_view, columnCount> columnNames = {
    "time", "page", "shape", "measures", "decimals", "answer", "working",
};
constexpr std::string_view quotedHeader = R"("time","page","shape","measures","decimals","answer","working")";

enum class Row {
    Sound, // ended by a line break
    Damaged, // ended by a line break, but not CSV
    Unfinished, // the text ends inside it
    End, // no more text
};

// Reads the line at `pos` into `fields` and, unless it is unfinished, moves
// `pos` past its line end. A line ends at a line feed outside quotes, and at
// CR LF anywhere: inside a field the tape writes line feeds alone, so a
// stray quote costs no more than its own line.
Row readRow(std::string_view text, std::size_t& pos, std::vector<std::string>& fields)
{
    fields.clear();
    if (pos == text.size())
        return Row::End;
    std::string field;
    bool damaged = false;
    bool quoted = false; // inside quotes
    bool fieldStart = true;
    bool afterQuote = false; // the field's closing quote was read
    for (std::size_t i = pos;;) {
        // `pos` has not moved yet, so the caller can retry the same line with more text. A CR at
        // the very end also waits, as an LF may follow it; this keeps the look at text[i + 1]
        // below within bounds.
        if (i == text.size() || (text[i] == '\r' && i + 1 == text.size()))
            return Row::Unfinished;
        const char c = text[i];
        const bool crlf = c == '\r' && text[i + 1] == '\n';
        if (quoted) {
            if (c == '"') {
                // A quote at the end of the text may close the field or be the first half of a
                // doubled one; only the next character tells.
                if (i + 1 == text.size())
                    return Row::Unfinished;
                // A doubled quote stands for one quote and keeps the field open: "a""b" in quotes
                // reads as a"b.
                quoted = text[i + 1] == '"';
                afterQuote = !quoted;
                if (quoted)
                    field += '"';
                i += quoted ? 2 : 1;
            } else if (crlf) {
                fields.push_back(std::move(field));
                pos = i + 2;
                return Row::Damaged;
            } else if (c == '\r') {
                damaged = true; // the tape writes none
                ++i;
            } else {
                field += c;
                ++i;
            }
            continue;
        }
        if (c == ',' || c == '\n' || crlf) {
            fields.push_back(std::move(field));
            // A moved-from string has no specified content, so it is emptied before the next field
            // uses it.
            field.clear();
            fieldStart = true;
            afterQuote = false;
            i += crlf ? 2 : 1;
            if (c != ',') {
                pos = i;
                return damaged ? Row::Damaged : Row::Sound;
            }
            continue;
        }
        // A quote opens a field only as its first character. Both ab"c and "ab"c mark the line
        // damaged, yet scanning goes on, so that `pos` still ends up past the line end.
        if (c == '"' && fieldStart)
            quoted = true;
        else if (c == '"' || c == '\r' || afterQuote)
            damaged = true;
        else
            field += c;
        fieldStart = false;
        ++i;
    }
}

// The text, ending before its first line does, is the start of a header.
bool isHeaderStart(std::string_view text)
{
    // The cut may have fallen between the CR and the LF of the header's line end.
    if (text.ends_with('\r'))
        text.remove_suffix(1);
    for (const std::string_view header : {tapeHeader, quotedHeader}) {
        // Either the text stops within the seven names, as "time,pa" does, or it has all seven and
        // goes on with further columns.
        if (header.starts_with(text) || (text.starts_with(header) && text.substr(header.size()).starts_with(',')))
            return true;
    }
    return false;
}

} // namespace

std::string captionText(std::string_view caption)
{
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&')
            text += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == '&')
            text += caption[++i];
    }
    return std::string(trimmed(text));
}

TapeRecord tapeRecord(const ShownAnswer& shown, std::string time, std::string_view tabCaption, std::string_view title,
                      std::string_view option, std::string_view capacityWord)
{
    std::string measures = measuresText(shown);
    if (!option.empty())
        measures += "; " + std::string(option);
    // The values follow the order in which TapeRecord declares its fields; the last, `later`,
    // starts empty.
    return {std::move(time), captionText(tabCaption), std::string(title), std::move(measures),
            shown.decimals, std::string(trimmed(shown.answer)), workingField(working(shown, capacityWord)),
            answerUnit(shown.answerKind, shown.unit), {}};
}

std::string workingField(const Working& working)
{
    std::string field;
    for (std::size_t i = 0; i < working.lines.size(); ++i) {
        if (i > 0)
            field += '\n';
        if (i == working.answerLine)
            field += answerMark;
        field += working.lines[i];
    }
    return field;
}

bool isSameRecord(const TapeRecord& record, const TapeRecord& sought)
{
    // The answer, working, unit and later fields are not compared, so records that differ only in
    // those count as the same.
    return record.time == sought.time && record.page == sought.page && record.shape == sought.shape
        && record.measures == sought.measures;
}

std::string csvHeader(std::span<const std::string> later)
{
    std::string line(tapeHeader);
    line += ',' + std::string(unitColumn);
    for (const std::string& column : later)
        line += ',' + csvField(column);
    return line + "\r\n";
}

std::string csvLine(const TapeRecord& record, std::size_t laterCount, bool withUnit)
{
    const std::array<std::string_view, columnCount - 1> texts = {
        record.time, record.page, record.shape, record.measures, record.answer, record.working,
    };
    std::string line;
    for (std::size_t column = 0; column < texts.size(); ++column) {
        // `texts` leaves out the decimals, the one number among the seven columns. They belong
        // before the answer, which is at index 4 here.
        if (column == 4)
            line += std::to_string(record.decimals) + ',';
        line += csvField(texts[column]);
        if (column + 1 < texts.size())
            line += ',';
    }
    if (withUnit)
        line += ',' + csvField(record.unit);
    // With a laterCount of 2, a record holding the one later field x ends in ",x,".
    for (std::size_t column = 0; column < laterCount; ++column)
        line += ',' + (column < record.later.size() ? csvField(record.later[column]) : std::string());
    return line + "\r\n";
}

std::string csvText(std::span<const TapeRecord> records, std::span<const std::string> later)
{
    std::string text = csvHeader(later);
    for (const TapeRecord& record : records)
        text += csvLine(record, later.size());
    return text;
}

TapeReader::TapeReader(std::size_t keep)
    : keep_(keep)
{
}

void TapeReader::read(std::string_view part)
{
    if (state_ == State::NoHeader)
        return;
    // A part may end anywhere, even within a UTF-8 character, because lines are judged only once
    // they are complete.
    buffer_ += part;
    if (buffer_.size() >= readAgainAt_)
        readLines(false);
}

void TapeReader::finish()
{
    if (state_ != State::NoHeader)
        readLines(true);
    buffer_ = std::string();
}

// A line still unfinished is scanned again only once the buffer has doubled,
// so that a very long line costs linear time.
void TapeReader::readLines(bool atEnd)
{
    // Until three bytes are there, a mark could still be incomplete, so the search is put off
    // unless the text has ended.
    if (!markLookedFor_ && (atEnd || buffer_.size() >= byteOrderMark.size())) {
        markLookedFor_ = true;
        if (buffer_.starts_with(byteOrderMark))
            buffer_.erase(0, byteOrderMark.size());
    }
    std::size_t pos = 0;
    std::vector<std::string> fields;
    for (;;) {
        const std::size_t start = pos;
        const Row row = readRow(buffer_, pos, fields);
        if (row == Row::End)
            break;
        if (row == Row::Unfinished) {
            if (atEnd) {
                // The header itself may be what was being written.
                if (state_ == State::BeforeHeader && !isHeaderStart(std::string_view(buffer_).substr(start)))
                    state_ = State::NoHeader;
                cutShort_ = true;
            }
            // The text before `start` is erased below and does not count: with 100 bytes left
            // over, the next scan comes at 200.
            readAgainAt_ = 2 * (buffer_.size() - start);
            break;
        }
        if (state_ == State::BeforeHeader)
            takeHeader(fields, row == Row::Sound);
        else
            takeRecord(fields, row == Row::Sound, std::string_view(buffer_).substr(start, pos - start));
        if (state_ == State::NoHeader)
            return;
    }
    // Keeps just the unfinished line, as `pos` stands at its start; after Row::End nothing is
    // left.
    buffer_.erase(0, pos);
}

void TapeReader::takeHeader(std::vector<std::string>& fields, bool sound)
{
    // The size is checked before std::equal, which reads seven elements of `fields` without
    // checking.
    if (!sound || fields.size() < columnCount || !std::equal(columnNames.begin(), columnNames.end(), fields.begin())) {
        state_ = State::NoHeader;
        return;
    }
    // The unit counts only as the eighth column; any other name there makes it the first of the
    // later columns.
    hasUnit_ = fields.size() > columnCount && fields[columnCount] == unitColumn;
    const std::size_t firstLater = columnCount + (hasUnit_ ? 1 : 0);
    later_.assign(std::make_move_iterator(fields.begin() + firstLater), std::make_move_iterator(fields.end()));
    state_ = State::Records;
}

void TapeReader::takeRecord(std::vector<std::string>& fields, bool sound, std::string_view line)
{
    if (sound && fields.size() == 1 && fields.front().empty())
        return; // a blank line
    const std::optional<int> decimals = fields.size() > 4 ? wholeNumber(fields[4]) : std::nullopt;
    const std::size_t firstLater = columnCount + (hasUnit_ ? 1 : 0);
    // The count must match exactly: a header with the unit and one later column asks for 7 + 1 + 1
    // = 9 fields.
    const bool whole = sound && fields.size() == firstLater + later_.size() && decimals
        && std::all_of(fields.begin(), fields.end(), [](const std::string& field) { return isUtf8(field); });
    if (!whole) {
        ++damagedCount_;
        if (damaged)
            damaged(line);
        return;
    }
    ++recordCount_;
    records_.push_back({std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), std::move(fields[3]),
                        *decimals, std::move(fields[5]), std::move(fields[6]),
                        hasUnit_ ? std::move(fields[columnCount]) : std::string(),
                        {std::make_move_iterator(fields.begin() + firstLater), std::make_move_iterator(fields.end())}});
    // Records arrive one at a time, so there is at most one too many. It goes to `older` before
    // the pop destroys it; with a `keep` of 0 each record passes straight through.
    if (records_.size() > keep_) {
        if (older)
            older(records_.front());
        records_.pop_front();
    }
}

std::optional<ReadTape> readTape(std::string_view text)
{
    ReadTape tape;
    TapeReader reader;
    reader.damaged = [&tape](std::string_view line) { tape.damaged += line; };
    reader.read(text);
    reader.finish();
    // Empty text leaves the reader still waiting for a header, which does not count as missing:
    // the result is then a tape without records.
    if (reader.headerMissing())
        return std::nullopt;
    tape.laterColumns = reader.laterColumns();
    tape.records.assign(std::make_move_iterator(reader.records().begin()),
                        std::make_move_iterator(reader.records().end()));
    tape.cutShort = reader.cutShort();
    return tape;
}

RecordLines recordLines(const TapeRecord& record, DecimalMark mark)
{
    RecordLines shown{{record.shape, withDecimalMark(record.measures, mark)}};
    // A working of this version: its steps a line each, the answer's marked.
    if (record.working.find('\n') != std::string::npos) {
        std::string_view rest = record.working;
        for (;;) {
            const std::size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            if (line.starts_with(answerMark)) {
                line.remove_prefix(answerMark.size());
                shown.answerLine = shown.lines.size();
            }
            shown.lines.push_back(withDecimalMark(line, mark));
            if (end == std::string_view::npos)
                break;
            rest.remove_prefix(end + 1);
        }
        // Without a marked line, the last one is taken as the answer.
        if (shown.answerLine == 0)
            shown.answerLine = shown.lines.size() - 1;
        return shown;
    }
    // An older working, "letters = numbers = answer", or "≈ answer" where
    // it is rounded: each step on a line of its own, led by its relation,
    // the answer last.
    constexpr std::string_view equal = " = ";
    constexpr std::string_view approximate = " \u2248 ";
    // Kept in a named string because `rest` is a view into it. An empty working becomes "= " and
    // the answer; having no blank before the sign, it is not split.
    const std::string working = withDecimalMark(record.working.empty() ? "= " + record.answer : record.working, mark);
    std::string_view rest = working;
    std::string lead;
    for (;;) {
        const std::size_t equalAt = rest.find(equal);
        const std::size_t approximateAt = rest.find(approximate);
        // npos is the largest value, so the minimum is the nearer relation, or npos when neither
        // is left.
        const std::size_t end = std::min(equalAt, approximateAt);
        shown.lines.push_back(lead + std::string(rest.substr(0, end)));
        if (end == std::string_view::npos)
            break;
        const std::string_view relation = end == equalAt ? equal : approximate;
        rest.remove_prefix(end + relation.size());
        // The relation without its leading blank starts the next line: "a · b = 2 · 3 = 6" gives
        // "a · b", "= 2 · 3" and "= 6".
        lead = std::string(relation.substr(1));
    }
    shown.answerLine = shown.lines.size() - 1;
    return shown;
}

std::string plainText(std::span<const TapeRecord> records, DecimalMark mark,
                      const std::function<std::string(const TapeRecord&)>& heading)
{
    std::string text;
    for (const TapeRecord& record : records) {
        if (!text.empty())
            text += '\n';
        text += heading(record) + '\n';
        // Naming the member `lines` directly keeps the whole temporary RecordLines alive for the
        // loop.
        for (const std::string& line : recordLines(record, mark).lines)
            text += line + '\n';
    }
    return text;
}

} // namespace mensora
