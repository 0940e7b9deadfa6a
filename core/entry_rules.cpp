/*
 * Decides what a numeric entry accepts, working only from the text and positions passed in and
 * storing nothing between calls. Typed keys are judged one at a time, while a paste builds the
 * whole new text, runs the change rule on it and only then tests it.
 */
#include "core/entry_rules.h"

#include <algorithm>

namespace mensora {
namespace {

bool holdsMark(std::u16string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return c == u'.' || c == u','; });
}

} // namespace

TypedKey typedCharacter(char16_t typed, std::u16string_view text, int from, int to, DecimalMark mark)
{
    constexpr char16_t backspace = 8;
    constexpr char16_t tab = 9;
    // Must come before the digit test, which would let this zero through.
    if (typed == u'0' && text.empty() && mark == DecimalMark::Point)
        return {};
    if (typed == backspace || typed == tab || (typed >= u'0' && typed <= u'9'))
        return {typed};
    if (typed == u',' && mark == DecimalMark::Point)
        return {.message = pointMarkRefusal};
    if (typed != u'.' && typed != u',')
        return {};
    // The mark is judged on the text as the key leaves it: a selection
    // that holds the mark goes with it.
    const int size = static_cast<int>(text.size());
    from = std::clamp(from, 0, size);
    // With `from` as the lower bound, a reversed selection becomes an empty one at `from`.
    to = std::clamp(to, from, size);
    if (holdsMark(text.substr(0, from)) || holdsMark(text.substr(to)))
        return {};
    return {mark == DecimalMark::Comma ? u',' : u'.'};
}

EntryEdit applyChangeRule(EntryEdit edit, DecimalMark mark)
{
    // Reads the second character, so the size test in the loop has to run first.
    const auto zeroBeforeComma = [&] { return mark == DecimalMark::Comma && edit.text[1] == u','; };
    // "007" with the caret at 3 becomes "07" at 2, then "7" at 1; "00" stops at "0".
    while (edit.text.size() > 1 && edit.text.front() == u'0' && !zeroBeforeComma()) {
        edit.text.erase(0, 1);
        edit.caret = std::clamp(edit.caret - 1, 0, static_cast<int>(edit.text.size()));
    }
    return edit;
}

Paste pasteIntoEntry(std::u16string_view text, int from, int to, std::u16string_view pasted, int maxLength,
                     DecimalMark mark)
{
    const int size = static_cast<int>(text.size());
    from = std::clamp(from, 0, size);
    to = std::clamp(to, from, size);
    std::u16string replaced(text.substr(0, from));
    replaced += pasted;
    replaced += text.substr(to);
    if (mark == DecimalMark::Comma)
        std::replace(replaced.begin(), replaced.end(), u'.', u',');
    const EntryEdit edit = applyChangeRule({std::move(replaced), from + static_cast<int>(pasted.size())}, mark);
    if (!readDecimal(edit.text, mark))
        return {PasteOutcome::NotANumber, {}};
    // Measured after leading zeros are gone, so they do not count towards the limit.
    if (static_cast<int>(edit.text.size()) > maxLength)
        return {PasteOutcome::TooLong, {}};
    return {PasteOutcome::Taken, edit};
}

} // namespace mensora
