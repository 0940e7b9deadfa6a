#pragma once

#include <string>
#include <string_view>

namespace mensora {

// Whether a character typed into a numeric entry holding `text` may go in:
// digits (but no leading "0" into an empty entry), one point, backspace and
// tab. Everything else, Enter included, is refused. Pasted text does not
// pass through here.
bool acceptsTypedCharacter(char16_t typed, std::u16string_view text);

struct EntryEdit {
    std::u16string text;
    int caret = 0; // position between characters, 0 before the first

    friend bool operator==(const EntryEdit&, const EntryEdit&) = default;
};

// Run after every change of an entry: leading zeros are removed one at a
// time while more than one character is left, the caret moving left with
// each removal, so a number below one stands as ".5", never "0.5".
EntryEdit applyChangeRule(EntryEdit edit);

} // namespace mensora
