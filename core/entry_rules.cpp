#include "core/entry_rules.h"

#include <algorithm>

namespace mensora {
namespace {

bool isMark(char16_t c)
{
    return c == u'.' || c == u',';
}

} // namespace

std::optional<char16_t> typedCharacter(char16_t typed, std::u16string_view text, DecimalMark mark)
{
    constexpr char16_t backspace = 8;
    constexpr char16_t tab = 9;
    if (typed == u'0' && text.empty() && mark == DecimalMark::Point)
        return std::nullopt;
    if (typed == backspace || typed == tab || (typed >= u'0' && typed <= u'9'))
        return typed;
    const bool markKey = typed == u'.' || (typed == u',' && mark == DecimalMark::Comma);
    // The whole text counts, a selection that the mark would replace too.
    if (!markKey || std::any_of(text.begin(), text.end(), isMark))
        return std::nullopt;
    return mark == DecimalMark::Comma ? u',' : u'.';
}

EntryEdit applyChangeRule(EntryEdit edit, DecimalMark mark)
{
    const auto zeroBeforeComma = [&] { return mark == DecimalMark::Comma && edit.text[1] == u','; };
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
    if (static_cast<int>(edit.text.size()) > maxLength)
        return {PasteOutcome::TooLong, {}};
    return {PasteOutcome::Taken, edit};
}

} // namespace mensora
