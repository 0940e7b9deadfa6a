#pragma once

#include "core/messages.h"
#include "core/number_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace mensora {

// What a key typed into a numeric entry does: the character it puts in, or
// none; a key refused for a reason the user must hear of brings the box
// that says it, and the entry keeps its text.
struct TypedKey {
    std::optional<char16_t> put = {};
    std::optional<Message> message = {};

    friend bool operator==(const TypedKey&, const TypedKey&) = default;
};

// A key typed over the characters from `from` to `to` of an entry holding
// `text` (from == to at the caret): digits, backspace and tab as they are,
// and one decimal mark in the text as it will be with the selection
// replaced. With the point, a "0" into an empty entry is refused, and the
// comma with the box that says decimals are written with a point; with the
// comma, the comma and the point keys both put in the comma, and a "0" may
// begin the text, since "0,5" is how those languages write a half.
// Everything else, Enter included, is refused. Pasted text does not pass
// through here.
TypedKey typedCharacter(char16_t typed, std::u16string_view text, int from, int to, DecimalMark mark);

struct EntryEdit {
    std::u16string text;
    int caret = 0; // position between characters, 0 before the first

    friend bool operator==(const EntryEdit&, const EntryEdit&) = default;
};

// Run after every change of an entry: leading zeros are removed one at a
// time while more than one character is left, the caret moving left with
// each removal, so that with the point a number below one stands as ".5".
// With the comma a zero followed by the comma stays: "0,5".
EntryEdit applyChangeRule(EntryEdit edit, DecimalMark mark);

enum class PasteOutcome {
    Taken,
    NotANumber,
    TooLong,
};

struct Paste {
    PasteOutcome outcome = PasteOutcome::Taken;
    EntryEdit edit; // what the entry holds once the paste is taken
};

// A paste over the characters from `from` to `to` of an entry holding
// `text`: the selection replaced, with the comma every mark written as the
// comma, then the change rule. The paste is taken only when that text
// parses to its end and fits in `maxLength` characters; otherwise the entry
// keeps its text.
Paste pasteIntoEntry(std::u16string_view text, int from, int to, std::u16string_view pasted, int maxLength,
                     DecimalMark mark);

} // namespace mensora
