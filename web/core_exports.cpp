// The page's model: the window's Calculator over the same page tables,
// compiled to WebAssembly. Every user event of the page comes in through one
// of the functions below; after each the page reads the whole view-state
// back as JSON (mensora_state) and mirrors it, as the window's binding does.
// Texts cross as UTF-8; the returned text lives until the next call.

#include "core/calculator.h"
#include "core/entry_rules.h"
#include "core/messages.h"
#include "core/tape.h"
#include "core/units.h"
#include "pages/calculator_pages.h"
#include "web/json_writer.h"
#include "web/view_state.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mensora::web {
namespace {

std::u16string utf16(std::string_view utf8)
{
    std::u16string result;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += extra + 1;
        if (code >= 0x10000) {
            code -= 0x10000;
            result += static_cast<char16_t>(0xD800 + (code >> 10));
            result += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            result += static_cast<char16_t>(code);
        }
    }
    return result;
}

// The boxes a model operation asked for, kept until the page has read the
// state that follows the operation; the page shows them and then moves the
// focus where the model put it.
struct PendingMessage {
    MessageKind kind;
    std::string text;
};

// The answer recorded last, with its record, which a decimal choice that
// works it out again replaces.
struct Recorded {
    ShownAnswer shown;
    TapeRecord record;
};

// How the page's language writes a record's time: the window's pattern, as
// the catalogue translates it, and the short month names, January first.
struct TimeForm {
    std::string pattern = "d MMM yyyy, HH:mm";
    std::vector<std::string> months;
};

struct Session {
    std::vector<PendingMessage> messages;
    Calculator calculator;
    std::optional<ShownAnswer> shown; // taken from the model, not yet recorded
    std::optional<Recorded> lastRecorded;
    std::deque<TapeRecord> tape;
    std::vector<std::string> laterColumns;
    TimeForm timeForm;

    Session(int decimals, DecimalMark mark)
        : calculator({std::begin(calculatorPages), std::end(calculatorPages)}, decimals, mark)
    {
    }
};

std::unique_ptr<Session> session;
std::string returned;

const char* giveBack(std::string text)
{
    returned = std::move(text);
    return returned.c_str();
}

Role roleFromName(std::string_view name)
{
    for (Role role : {Role::ShapeList, Role::Entry, Role::Option, Role::Description, Role::Answer,
                      Role::CalculateButton, Role::ClearButton}) {
        if (roleName(role) == name)
            return role;
    }
    return Role::None;
}

void writeEdit(JsonWriter& json, const EntryEdit& edit)
{
    json.beginObject().field("text", utf8(edit.text)).field("caret", edit.caret).endObject();
}

// The clock time of "2026-03-14T09:26:53+01:00" (as the record has it, in
// its own offset) in the letters of `form`'s pattern: d, dd, M, MM, MMM,
// yy, yyyy, H, HH, m, mm. A time that is none is written as it is.
std::string writtenTime(std::string_view time, const TimeForm& form)
{
    // Year, month, day, hour, minute, at their places in the text.
    constexpr std::array<std::pair<std::size_t, std::size_t>, 5> places{{{0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}}};
    std::array<int, 5> value{};
    const bool shaped = time.size() >= 16 && time[4] == '-' && time[7] == '-' && time[10] == 'T' && time[13] == ':';
    for (std::size_t i = 0; shaped && i < places.size(); ++i) {
        const char* first = time.data() + places[i].first;
        const char* last = first + places[i].second;
        if (std::from_chars(first, last, value[i]).ptr != last)
            return std::string(time);
    }
    const auto [year, month, day, hour, minute] = value;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    constexpr std::array<int, 12> monthDays{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (!shaped || month < 1 || month > 12 || day < 1 || day > monthDays[month - 1] || (month == 2 && day == 29 && !leap)
        || hour > 23 || minute > 59 || form.months.size() != monthDays.size())
        return std::string(time);
    const auto digits = [](int number, std::size_t run) {
        const std::string text = std::to_string(number);
        return std::string(run > text.size() ? run - text.size() : 0, '0') + text;
    };
    std::string text;
    for (std::size_t i = 0; i < form.pattern.size();) {
        const char letter = form.pattern[i];
        std::size_t run = 1;
        while (i + run < form.pattern.size() && form.pattern[i + run] == letter)
            ++run;
        switch (letter) {
        case 'd':
            text += digits(day, run);
            break;
        case 'M':
            text += run >= 3 ? form.months[month - 1] : digits(month, run);
            break;
        case 'y':
            text += run == 2 ? digits(year % 100, 2) : digits(year, run);
            break;
        case 'H':
            text += digits(hour, run);
            break;
        case 'm':
            text += digits(minute, run);
            break;
        default:
            text.append(run, letter);
        }
        i += run;
    }
    return text;
}

// The line the Working window shows above a record: its time and page.
std::string recordHeading(const TapeRecord& record)
{
    return writtenTime(record.time, session->timeForm) + " \u00b7 " + record.page;
}

// A box the model asked for is shown once the page has read the state; the
// model's focus moves at once, so the state the page reads is the one after
// the box.
void carryOut(const Outcome& outcome)
{
    if (outcome.message)
        session->messages.push_back({outcome.message->kind, std::string(outcome.message->text)});
    if (outcome.focus)
        session->calculator.focusMoved(*outcome.focus);
}

std::vector<TapeRecord> tapeRecords()
{
    return {session->tape.begin(), session->tape.end()};
}

} // namespace
} // namespace mensora::web

using namespace mensora;
using namespace mensora::web;

extern "C" {

const char* mensora_tape_csv();

// A fresh model: `comma` is true for the languages that write the comma.
EMSCRIPTEN_KEEPALIVE void mensora_start(int decimals, int comma)
{
    session = std::make_unique<Session>(decimals, comma ? DecimalMark::Comma : DecimalMark::Point);
}

// Everything the page shows of the model, and the boxes asked for since
// the last call, which are then forgotten.
EMSCRIPTEN_KEEPALIVE const char* mensora_state()
{
    const Calculator& calculator = session->calculator;
    JsonWriter json;
    json.beginObject();
    json.field("activePage", calculator.activePage());
    json.field("decimals", calculator.decimals());
    json.field("unit", unitSymbol(calculator.unit()));
    json.field("shapeCode", calculator.shapeCode());
    json.key("focus");
    writeFocus(json, calculator.focus());
    json.key("pages").beginArray();
    for (int page = 0; page < calculator.pageCount(); ++page)
        writePageView(json, calculator, page);
    json.endArray();
    json.key("messages").beginArray();
    for (const PendingMessage& message : session->messages) {
        json.beginObject()
            .field("kind", message.kind == MessageKind::Information ? "information" : "error")
            .field("text", message.text)
            .endObject();
    }
    json.endArray();
    json.endObject();
    session->messages.clear();
    return giveBack(json.text());
}

// An error box's text ends with a full stop, in every language.
EMSCRIPTEN_KEEPALIVE const char* mensora_with_full_stop(const char* text) { return giveBack(withFullStop(text)); }

EMSCRIPTEN_KEEPALIVE void mensora_form_activate() { session->calculator.formActivate(); }
EMSCRIPTEN_KEEPALIVE void mensora_page_control_change(int page) { session->calculator.pageControlChange(page); }
EMSCRIPTEN_KEEPALIVE void mensora_focus_moved(int page, const char* role, int index)
{
    session->calculator.focusMoved({page, roleFromName(role), index});
}
EMSCRIPTEN_KEEPALIVE void mensora_shape_button_pressed(int page, int index) { session->calculator.shapeButtonPressed(page, index); }
EMSCRIPTEN_KEEPALIVE void mensora_shape_button_released(int page, int index, int leftButton)
{
    session->calculator.shapeButtonReleased(page, index, leftButton != 0);
}
EMSCRIPTEN_KEEPALIVE void mensora_shape_key_selected(int page, int index) { session->calculator.shapeKeySelected(page, index); }
EMSCRIPTEN_KEEPALIVE void mensora_description_pressed(int page) { session->calculator.descriptionPressed(page); }
EMSCRIPTEN_KEEPALIVE void mensora_option_clicked(int page, int option) { session->calculator.optionClicked(page, option); }
EMSCRIPTEN_KEEPALIVE void mensora_calculate(int page) { carryOut(session->calculator.calculate(page)); }
EMSCRIPTEN_KEEPALIVE void mensora_clear(int page) { session->calculator.clear(page); }
EMSCRIPTEN_KEEPALIVE void mensora_choose_decimals(int decimals) { carryOut(session->calculator.chooseDecimals(decimals)); }
// A unit by its symbol, "cm"; any other text, a stored one too, is no unit.
EMSCRIPTEN_KEEPALIVE void mensora_choose_unit(const char* symbol) { session->calculator.chooseUnit(unitOfSymbol(symbol)); }

// How record headings write their time: the pattern as the page's
// catalogue translates it, and the twelve short month names, one a line.
EMSCRIPTEN_KEEPALIVE void mensora_time_form(const char* pattern, const char* months)
{
    TimeForm form{pattern, {}};
    for (std::string_view rest = months; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        form.months.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    session->timeForm = std::move(form);
}

// The character a key typed over the characters from `from` to `to` of an
// entry holding `text` puts in; 0 when the key is refused, and -1 when it is
// refused with a box (its message is in the next state).
EMSCRIPTEN_KEEPALIVE int mensora_typed_character(int typed, const char* text, int from, int to)
{
    const TypedKey key =
        typedCharacter(static_cast<char16_t>(typed), utf16(text), from, to, session->calculator.decimalMark());
    carryOut({.message = key.message});
    if (key.put)
        return static_cast<int>(*key.put);
    return key.message ? -1 : 0;
}

// The entry changed to `text` with the caret at `caret` (in UTF-16 units):
// the entry as it must now show it.
EMSCRIPTEN_KEEPALIVE const char* mensora_entry_edited(int page, int entry, const char* text, int caret)
{
    const EntryEdit edit = session->calculator.entryEdited(page, entry, {utf16(text), caret});
    JsonWriter json;
    writeEdit(json, edit);
    return giveBack(json.text());
}

// A paste over the characters from `from` to `to`: the entry as it must
// then show it, or null when the paste is refused (its message is in the
// next state).
EMSCRIPTEN_KEEPALIVE const char* mensora_entry_pasted(int page, int entry, int from, int to, const char* pasted)
{
    const PasteResult pastedResult = session->calculator.entryPasted(page, entry, from, to, utf16(pasted));
    carryOut({.message = pastedResult.message});
    if (!pastedResult.edit)
        return giveBack("null");
    const EntryEdit shown = session->calculator.entryEdited(page, entry, *pastedResult.edit);
    JsonWriter json;
    writeEdit(json, shown);
    return giveBack(json.text());
}

// The answer last shown, if the page still shows it: its page and the
// title it was shown under, as {page, title: {text, disambiguation}}, or
// null, with the words its record gives the option box, as
// {text, disambiguation}. The page then records it with mensora_record,
// giving the tab caption, the title and the option's words as it showed
// them.
EMSCRIPTEN_KEEPALIVE const char* mensora_take_shown_answer()
{
    session->shown = session->calculator.takeShownAnswer();
    if (!session->shown)
        return giveBack("null");
    const ShownAnswer& shown = *session->shown;
    const TranslatableText title = shownTitle(*shown.shape, shown.optionTicked);
    const TranslatableText option =
        recordedOption(session->calculator.definition(shown.page), *shown.shape, shown.optionTicked);
    JsonWriter json;
    json.beginObject().field("page", shown.page);
    json.key("title").beginObject().field("text", title.text).field("disambiguation", title.disambiguation).endObject();
    json.key("option").beginObject().field("text", option.text).field("disambiguation", option.disambiguation).endObject();
    json.endObject();
    return giveBack(json.text());
}

// Adds the answer taken last to the tape; a decimal choice that worked the
// last recorded answer out again replaces its record instead. Returns {tape, archived}: the
// tape's CSV text, to be stored, and the CSV lines of the records it has
// no more room for, to be added to the archive (empty when none).
EMSCRIPTEN_KEEPALIVE const char* mensora_record(const char* time, const char* tabCaption, const char* title,
                                                 const char* option, const char* capacity)
{
    if (!session->shown)
        return giveBack("null");
    TapeRecord record = tapeRecord(*session->shown, time, tabCaption, title, option, capacity);
    const std::optional<Recorded>& last = session->lastRecorded;
    const std::optional<std::size_t> replaced = last && recalculates(*session->shown, last->shown)
        ? newestIndexOf(session->tape, last->record)
        : std::nullopt;
    if (replaced)
        session->tape[*replaced] = record;
    else
        session->tape.push_back(record);
    session->lastRecorded = Recorded{std::move(*session->shown), std::move(record)};
    session->shown.reset();
    std::string archived;
    while (session->tape.size() > tapeCapacity) {
        archived += csvLine(session->tape.front(), session->laterColumns.size());
        session->tape.pop_front();
    }
    JsonWriter json;
    json.beginObject().field("tape", mensora_tape_csv()).field("archived", archived).endObject();
    return giveBack(json.text());
}

// Takes the tape's stored CSV text; the records beyond the capacity are
// given back as CSV lines for the archive, as with mensora_record.
EMSCRIPTEN_KEEPALIVE const char* mensora_tape_load(const char* csv)
{
    session->tape.clear();
    session->laterColumns.clear();
    std::string archived;
    if (std::optional<ReadTape> read = readTape(csv)) {
        session->laterColumns = read->laterColumns;
        session->tape.assign(read->records.begin(), read->records.end());
        while (session->tape.size() > tapeCapacity) {
            archived += csvLine(session->tape.front(), session->laterColumns.size());
            session->tape.pop_front();
        }
    }
    return giveBack(archived);
}

EMSCRIPTEN_KEEPALIVE void mensora_tape_clear() { session->tape.clear(); }

// The first line of a new archive, naming the columns its lines have.
EMSCRIPTEN_KEEPALIVE const char* mensora_archive_header() { return giveBack(csvHeader(session->laterColumns)); }

// The tape as its file holds it.
EMSCRIPTEN_KEEPALIVE const char* mensora_tape_csv()
{
    return giveBack(csvText(tapeRecords(), session->laterColumns));
}

// The tape as a pupil writes it, with the page's decimal mark, each record
// under its heading.
EMSCRIPTEN_KEEPALIVE const char* mensora_tape_plain()
{
    return giveBack(plainText(tapeRecords(), session->calculator.decimalMark(), recordHeading));
}

// Each record as the Working window lists it: [{heading, lines: [line, ...]}, ...].
EMSCRIPTEN_KEEPALIVE const char* mensora_tape_lines()
{
    JsonWriter json;
    json.beginArray();
    for (const TapeRecord& record : session->tape) {
        json.beginObject().field("heading", recordHeading(record));
        const RecordLines shown = recordLines(record, session->calculator.decimalMark());
        json.key("lines").beginArray();
        for (const std::string& line : shown.lines)
            json.value(line);
        json.endArray().field("answerLine", static_cast<int>(shown.answerLine)).endObject();
    }
    json.endArray();
    return giveBack(json.text());
}

} // extern "C"
