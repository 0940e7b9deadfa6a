#include "core/tape.h"

#include <array>
#include <charconv>

namespace mensora {
namespace {

constexpr std::size_t columnCount = 7;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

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
        constexpr std::array<char32_t, 5> smallest = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::optional<int> wholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

enum class Row {
    Complete, // ended by a line break
    CutShort, // the text ended inside it
    Broken, // not CSV
    End, // no more text
};

// Reads the record at `pos` into `fields` and moves `pos` past it.
Row readRow(std::string_view text, std::size_t& pos, std::vector<std::string>& fields)
{
    fields.clear();
    if (pos == text.size())
        return Row::End;
    for (;;) {
        std::string field;
        if (pos < text.size() && text[pos] == '"') {
            for (++pos;; ++pos) {
                if (pos == text.size())
                    return Row::CutShort;
                if (text[pos] == '"') {
                    if (pos + 1 == text.size() || text[pos + 1] != '"')
                        break;
                    ++pos;
                }
                field += text[pos];
            }
            ++pos;
        } else {
            for (; pos < text.size() && text[pos] != ',' && text[pos] != '\r' && text[pos] != '\n'; ++pos) {
                if (text[pos] == '"')
                    return Row::Broken;
                field += text[pos];
            }
        }
        fields.push_back(std::move(field));
        if (pos == text.size())
            return Row::CutShort;
        const std::string_view rest = text.substr(pos);
        if (rest.front() == ',') {
            ++pos;
        } else if (rest.starts_with("\r\n") || rest.front() == '\n') {
            pos += rest.front() == '\r' ? 2 : 1;
            return Row::Complete;
        } else {
            return rest == "\r" ? Row::CutShort : Row::Broken;
        }
    }
}

std::optional<TapeRecord> toRecord(std::vector<std::string>& fields)
{
    if (fields.size() != columnCount)
        return std::nullopt;
    for (const std::string& field : fields) {
        if (!isUtf8(field))
            return std::nullopt;
    }
    const std::optional<int> decimals = wholeNumber(fields[4]);
    if (!decimals)
        return std::nullopt;
    return TapeRecord{std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), std::move(fields[3]),
                      *decimals, std::move(fields[5]), std::move(fields[6])};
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

TapeRecord tapeRecord(const ShownAnswer& shown, std::string time, std::string_view tabCaption, std::string_view title)
{
    return {std::move(time), captionText(tabCaption), std::string(title), measuresText(shown),
            shown.decimals, std::string(trimmed(shown.answer)), workingText(shown)};
}

std::string csvLine(const TapeRecord& record)
{
    const std::array<std::string_view, columnCount - 1> texts = {
        record.time, record.page, record.shape, record.measures, record.answer, record.working,
    };
    std::string line;
    for (std::size_t column = 0; column < texts.size(); ++column) {
        if (column == 4)
            line += std::to_string(record.decimals) + ',';
        line += csvField(texts[column]);
        line += column + 1 < texts.size() ? "," : "\r\n";
    }
    return line;
}

std::string csvText(std::span<const TapeRecord> records)
{
    std::string text = std::string(tapeHeader) + "\r\n";
    for (const TapeRecord& record : records)
        text += csvLine(record);
    return text;
}

std::optional<ReadTape> readTape(std::string_view text)
{
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    // The header itself was being written.
    if (text.size() <= tapeHeader.size() && tapeHeader.starts_with(text))
        return ReadTape{{}, !text.empty()};
    if (!text.starts_with(tapeHeader))
        return std::nullopt;

    const std::string_view headerEnd = text.substr(tapeHeader.size());
    if (headerEnd == "\r")
        return ReadTape{{}, true};
    if (!headerEnd.starts_with("\r\n") && !headerEnd.starts_with('\n'))
        return std::nullopt;
    std::size_t pos = tapeHeader.size() + (headerEnd.front() == '\r' ? 2 : 1);
    std::vector<std::string> fields;
    ReadTape tape;
    for (;;) {
        switch (readRow(text, pos, fields)) {
        case Row::Complete:
            if (fields.size() == 1 && fields.front().empty())
                break; // a blank line
            if (auto record = toRecord(fields))
                tape.records.push_back(std::move(*record));
            else
                return std::nullopt;
            break;
        case Row::CutShort:
            tape.cutShort = true;
            return tape;
        case Row::Broken:
            return std::nullopt;
        case Row::End:
            return tape;
        }
    }
}

std::vector<std::string> recordLines(const TapeRecord& record)
{
    std::vector<std::string> lines = {record.shape, record.measures};
    // "letters = numbers = answer": each step of the working on a line of
    // its own.
    constexpr std::string_view step = " = ";
    const std::string working = record.working.empty() ? "= " + record.answer : record.working;
    std::string_view rest = working;
    std::string lead;
    for (;;) {
        const std::size_t end = rest.find(step);
        lines.push_back(lead + std::string(rest.substr(0, end)));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + step.size());
        lead = "= ";
    }
    return lines;
}

std::string plainText(std::span<const TapeRecord> records)
{
    std::string text;
    for (const TapeRecord& record : records) {
        if (!text.empty())
            text += '\n';
        for (const std::string& line : recordLines(record))
            text += line + '\n';
    }
    return text;
}

} // namespace mensora
