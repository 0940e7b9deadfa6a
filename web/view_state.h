/*
 * Turns the calculator's state into the JSON and UTF-8 that the page takes. Each write function
 * adds one whole object to a writer the caller owns, so inside an object the caller must first
 * write its key. The calculator is taken by const reference, and its texts are copied into the
 * writer as they are met.
 */
#pragma once

// The model's view-state as the page reads it: written by the model after
// every event, and once at build time by mensora_web_data for the circle
// page's first view, which the page shows before the model runs.

#include "core/calculator.h"
#include "web/json_writer.h"

#include <string>
#include <string_view>

namespace mensora::web {

inline std::string utf8(std::u16string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < text.size()) {
            // A surrogate pair makes one code point above 0xFFFF: 0xD83D, 0xDE00 gives 0x10000 +
            // 0xF400 + 0x200 = 0x1F600. The second unit is then skipped, as it has been used.
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (code < 0x80) {
            result += static_cast<char>(code);
        } else if (code < 0x800) {
            // The lead byte tells the length and each later byte carries six bits: 0xE9 becomes
            // 0xC3 0xA9.
            result += static_cast<char>(0xC0 | (code >> 6));
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            result += static_cast<char>(0xE0 | (code >> 12));
            result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            result += static_cast<char>(0xF0 | (code >> 18));
            result += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return result;
}

inline std::string_view roleName(Role role)
{
    switch (role) {
    case Role::None:
        return "none";
    case Role::ShapeList:
        return "shapeList";
    case Role::Entry:
        return "entry";
    case Role::Option:
        return "option";
    case Role::Description:
        return "description";
    case Role::Answer:
        return "answer";
    case Role::CalculateButton:
        return "calculate";
    case Role::ClearButton:
        return "clear";
    }
    // Only a value outside the cases gets here; having no default lets compilers warn when a new
    // role is not named.
    return "none";
}

inline void writeFocus(JsonWriter& json, const Focus& focus)
{
    json.beginObject().field("page", focus.page).field("role", roleName(focus.role)).field("index", focus.index).endObject();
}

inline void writePageView(JsonWriter& json, const Calculator& calculator, int page)
{
    const PageView& view = calculator.view(page);
    json.beginObject();
    json.field("selectedIndex", view.selectedIndex);
    json.key("entries").beginArray();
    // Hidden entries are written too, so that an entry's place in the array stays its index in
    // view.entries. The temporary string from utf8 lives until the writer has copied it.
    for (const EntryView& entry : view.entries)
        json.beginObject().field("text", utf8(entry.text)).field("visible", entry.visible).endObject();
    json.endArray();
    json.key("captions").beginArray();
    for (std::string_view caption : view.captions)
        json.value(caption);
    json.endArray();
    json.key("title").beginObject().field("text", view.title.text).field("disambiguation", view.title.disambiguation).endObject();
    json.field("answer", view.answer);
    // The unit is asked of the calculator for this page, not read from the view.
    json.field("answerUnit", calculator.answerUnit(page));
    json.field("description", view.description);
    json.key("pictureVisible").beginArray();
    for (bool visible : view.pictureVisible)
        json.value(visible);
    json.endArray();
    json.key("optionVisible").beginArray().value(view.optionVisible[0]).value(view.optionVisible[1]).endArray();
    json.key("optionChecked").beginArray().value(view.optionChecked[0]).value(view.optionChecked[1]).endArray();
    json.endObject();
}

} // namespace mensora::web
